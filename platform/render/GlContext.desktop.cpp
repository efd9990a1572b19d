#include "platform/render/GlContext.h"

#include <SDL.h>

namespace platform {

bool HasCurrentGlContext()
{
    // Without SDL's video subsystem no context of ours can exist; SDL then answers null as well.
    return SDL_GL_GetCurrentContext() != nullptr;
}

} // namespace platform
