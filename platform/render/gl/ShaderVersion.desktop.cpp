/*
 * Returns the shader source as an unchanged copy, version line included.
 */
#include "platform/render/gl/ShaderVersion.h"

namespace platform {

std::string WithTargetShaderVersion(std::string_view source)
{
    return std::string(source);
}

} // namespace platform
