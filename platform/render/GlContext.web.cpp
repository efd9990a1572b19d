/*
 * Asks Emscripten for the current WebGL context, where handle 0 means none.
 */
#include "platform/render/GlContext.h"

#include <emscripten/html5.h>

namespace platform {

bool HasCurrentGlContext()
{
    return emscripten_webgl_get_current_context() != 0;
}

} // namespace platform
