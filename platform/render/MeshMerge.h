#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Mesh.h"

namespace platform {

/// Appends `part`, carried by `transform`, to `into` in one colour (times the part's own vertex colours),
/// so that many meshes draw as one in one call. The result has a single run of indices and shows no
/// pictures; a mirroring transform keeps the triangles facing out.
void AppendTransformed(Mesh& into, const Mesh& part, const glm::mat4& transform, glm::vec4 colour);

} // namespace platform
