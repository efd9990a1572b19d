#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The shader `source`, written with `#version 330 core`, with the version line this target's GL
/// expects in its place; the rest is the same GLSL for both.
std::string WithTargetShaderVersion(std::string_view source);

} // namespace platform
