/*
 * Resets the viewport to the drawable's current size at each clear, so drawing follows a resized
 * window.
 */
#include "platform/window/Window.h"

#include "platform/render/gl/Gl.h"

namespace platform {

void Window::Clear(glm::vec4 colour)
{
    const glm::ivec2 size = DrawableSize();
    glViewport(0, 0, size.x, size.y);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace platform
