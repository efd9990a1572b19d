#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

/// A run of a mesh's indices that shows one face picture of a material: faces 0 to 5 of a box
/// (+x, -x, +y, -y, +z, -z), or -1 for a surface that shows no picture (a rounded box's bevels).
struct MeshPart {
    std::uint32_t First = 0; ///< first index
    std::uint32_t Count = 0; ///< number of indices, a multiple of three
    int Face = 0;
};

/// Triangles in memory, the renderer's source for a GPU mesh. Triangles wind clockwise as seen from
/// outside (the front) in the game's left-handed world: +x right, +y up, +z into the screen.
struct Mesh {
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals; ///< one per position, unit length, or empty
    std::vector<glm::vec2> Uvs;     ///< one per position, (0, 0) at the top left of a picture, or empty
    std::vector<glm::vec4> Colours; ///< one per position, straight alpha, or empty for white
    std::vector<std::uint32_t> Indices;
    /// The index runs by face picture; empty means one run of every index that shows face 0.
    std::vector<MeshPart> Parts;

    /// The number of triangles.
    std::size_t TriangleCount() const { return Indices.size() / 3; }
};

/// Frees the vertex arrays and indices of a mesh that is only drawn, once the renderer keeps it on the
/// GPU (Renderer::Keep), keeping its runs of indices so that it still draws as it did.
inline void ReleaseVertices(Mesh& mesh)
{
    if (mesh.Parts.empty() && !mesh.Indices.empty())
        mesh.Parts.push_back({0, static_cast<std::uint32_t>(mesh.Indices.size()), 0});
    mesh.Positions = {};
    mesh.Normals = {};
    mesh.Uvs = {};
    mesh.Colours = {};
    mesh.Indices = {};
}

} // namespace platform
