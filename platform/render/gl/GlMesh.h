#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/gl/Gl.h"

namespace platform {

/// Whether a GPU mesh is uploaded once or refilled often (particles, ribbons, interface batches).
enum class MeshUsage { Static, Dynamic };

/// A vertex array with its vertex and index buffers, made from a CPU mesh. Attribute locations:
/// 0 position (vec3), 1 normal (vec3, 10 bits a component), 2 uv (vec2), 3 colour (vec4, a byte a channel); a stream the mesh lacks reads as
/// (0, 0, 1) for normals, (0, 0) for uvs and white for colours. Needs a current GL context for its whole life.
class GlMesh {
public:
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    /// Uploads `mesh`; an empty mesh is allowed and draws nothing.
    [[nodiscard]] static std::unique_ptr<GlMesh> Create(const Mesh& mesh, MeshUsage usage = MeshUsage::Static);

    /// Replaces the vertices and indices with those of `mesh`.
    void Update(const Mesh& mesh);
    /// Draws every triangle.
    void Draw() const;
    /// Draws `count` indices from index `first`.
    void Draw(std::uint32_t first, std::uint32_t count) const;

    /// The number of indices uploaded.
    std::uint32_t IndexCount() const { return m_indexCount; }

    static constexpr GLuint PositionAttribute = 0;
    static constexpr GLuint NormalAttribute = 1;
    static constexpr GLuint UvAttribute = 2;
    static constexpr GLuint ColourAttribute = 3;

private:
    explicit GlMesh(MeshUsage usage);
    GLuint m_vertexArray = 0;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    std::uint32_t m_indexCount = 0;
    bool m_shortIndices = false; // 16-bit indices
    MeshUsage m_usage;
};

} // namespace platform
