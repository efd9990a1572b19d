#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Mesh.h"

namespace scenes {

/// Appends `part`, scaled by `scale`, turned by `eulerDegrees` and moved to `position` (in that order), to
/// `into` in one colour, so that many small props draw as one mesh in one call. The result has a single
/// run of indices and shows no pictures.
void AppendMesh(platform::Mesh& into, const platform::Mesh& part, glm::vec3 position, glm::vec4 colour,
    glm::vec3 eulerDegrees = glm::vec3(0.0f), glm::vec3 scale = glm::vec3(1.0f));

} // namespace scenes
