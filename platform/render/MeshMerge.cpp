/*
 * Bakes a transform and a colour into one mesh's vertices as it copies them onto the end of
 * another, filling in missing normals, uvs and colours so that the vertex arrays grow in step.
 */
#include "platform/render/MeshMerge.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>

namespace platform {

void AppendTransformed(Mesh& into, const Mesh& part, const glm::mat4& transform, glm::vec4 colour)
{
    const glm::mat3 linear(transform);
    // Under a stretch of 2 along x, normals scale by 0.5 there, which keeps them perpendicular to
    // the surface.
    const glm::mat3 normals = glm::inverseTranspose(linear);
    const glm::vec3 offset(transform[3]);
    const auto base = static_cast<std::uint32_t>(into.Positions.size());
    for (size_t i = 0; i < part.Positions.size(); ++i) {
        into.Positions.push_back(offset + linear * part.Positions[i]);
        into.Normals.push_back(part.Normals.empty() ? glm::vec3(0, 1, 0) : glm::normalize(normals * part.Normals[i]));
        into.Uvs.push_back(part.Uvs.empty() ? glm::vec2(0.0f) : part.Uvs[i]);
        into.Colours.push_back(part.Colours.empty() ? colour : colour * part.Colours[i]);
    }
    // A mirror turns the winding over; swapping two corners of each triangle turns it back.
    const bool mirrored = glm::determinant(linear) < 0.0f;
    // With 8 vertices already in place, a mirrored triangle 0, 1, 2 becomes 8, 10, 9.
    for (size_t i = 0; i + 2 < part.Indices.size(); i += 3) {
        into.Indices.push_back(base + part.Indices[i]);
        into.Indices.push_back(base + part.Indices[mirrored ? i + 2 : i + 1]);
        into.Indices.push_back(base + part.Indices[mirrored ? i + 1 : i + 2]);
    }
    into.Parts.clear();
}

} // namespace platform
