#include "scenes/MergedMesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/Euler.h"

namespace scenes {

void AppendMesh(platform::Mesh& into, const platform::Mesh& part, glm::vec3 position, glm::vec4 colour,
    glm::vec3 eulerDegrees, glm::vec3 scale)
{
    const glm::mat3 turn = glm::mat3_cast(platform::QuatFromEuler(eulerDegrees));
    const glm::mat3 linear
        = turn * glm::mat3(glm::vec3(scale.x, 0, 0), glm::vec3(0, scale.y, 0), glm::vec3(0, 0, scale.z));
    const glm::mat3 normals = glm::inverseTranspose(linear);
    // A mirroring scale would turn the triangles inside out; the props never use one.
    const auto base = static_cast<std::uint32_t>(into.Positions.size());
    for (size_t i = 0; i < part.Positions.size(); ++i) {
        into.Positions.push_back(position + linear * part.Positions[i]);
        into.Normals.push_back(part.Normals.empty() ? glm::vec3(0, 1, 0) : glm::normalize(normals * part.Normals[i]));
        into.Uvs.push_back(part.Uvs.empty() ? glm::vec2(0.0f) : part.Uvs[i]);
        into.Colours.push_back(part.Colours.empty() ? colour : colour * part.Colours[i]);
    }
    for (std::uint32_t index : part.Indices)
        into.Indices.push_back(base + index);
    into.Parts.clear();
}

} // namespace scenes
