#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

struct Mesh;

/// The sphere round a mesh's vertices (centre, radius), and their box in `low` and `high`; zero for a
/// mesh with none.
glm::vec4 SphereAround(const Mesh& mesh, glm::vec3& low, glm::vec3& high);

/// A sphere in a mesh's own space carried into the world by `model`, its radius grown by the largest scale.
glm::vec4 InWorld(glm::vec4 sphere, const glm::mat4& model);

/// Whether a world sphere reaches into the view of `viewProjection` (its six clip planes); a mesh outside
/// costs no draw call. The depth range of both projections is -w to w.
bool InView(const glm::mat4& viewProjection, glm::vec4 sphere);

} // namespace platform
