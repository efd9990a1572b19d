#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/Picture.h"
#include "platform/render/gl/Gl.h"

namespace platform {

/// A framebuffer of its own with a colour and a depth buffer, for drawing without the window: a picture
/// of a house group, a benchmark frame, a test. Needs a current GL context for its whole life.
class OffscreenTarget {
public:
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// Makes a target of `size` pixels; returns null and sets `error` to one sentence when the size is
    /// not positive or the driver refuses it.
    [[nodiscard]] static std::unique_ptr<OffscreenTarget> Create(glm::ivec2 size, std::string& error);

    /// Makes this the framebuffer drawn into and read from, with a viewport of its whole size.
    void Bind() const;
    /// Makes the window's framebuffer current again.
    static void BindWindow();
    /// The pixels drawn so far, rows from the top; binds this target.
    Bitmap Read() const;
    /// Width and height in pixels.
    glm::ivec2 Size() const { return m_size; }

private:
    OffscreenTarget() = default;
    GLuint m_framebuffer = 0;
    GLuint m_colour = 0;
    GLuint m_depth = 0;
    glm::ivec2 m_size{0, 0};
};

} // namespace platform
