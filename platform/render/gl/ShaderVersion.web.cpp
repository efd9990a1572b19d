#include "platform/render/gl/ShaderVersion.h"

namespace platform {

namespace {
constexpr std::string_view DesktopVersion = "#version 330 core";
constexpr std::string_view WebGl2Version = "#version 300 es";
} // namespace

std::string WithTargetShaderVersion(std::string_view source)
{
    // The sources keep to GLSL ES 3.0 and carry their own precision statements: only the first line differs.
    if (source.substr(0, DesktopVersion.size()) != DesktopVersion)
        return std::string(source);
    return std::string(WebGl2Version) + std::string(source.substr(DesktopVersion.size()));
}

} // namespace platform
