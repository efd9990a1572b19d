#include "platform/render/gl/GlMesh.h"

#include <cstddef>
#include <vector>

namespace platform {

namespace {

// One interleaved vertex: every stream is always present on the GPU, filled with the default where the
// CPU mesh lacks it, so one vertex layout serves every shader.
struct Vertex {
    glm::vec3 Position;
    glm::vec3 Normal;
    glm::vec2 Uv;
    glm::vec4 Colour;
};

} // namespace

GlMesh::GlMesh(MeshUsage usage) : m_usage(usage)
{
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [stride](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(offset)); // NOLINT: GL takes buffer offsets as pointers
    };
    attribute(PositionAttribute, 3, offsetof(Vertex, Position));
    attribute(NormalAttribute, 3, offsetof(Vertex, Normal));
    attribute(UvAttribute, 2, offsetof(Vertex, Uv));
    attribute(ColourAttribute, 4, offsetof(Vertex, Colour));
    glBindVertexArray(0);
}

GlMesh::~GlMesh()
{
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
}

std::unique_ptr<GlMesh> GlMesh::Create(const Mesh& mesh, MeshUsage usage)
{
    auto result = std::unique_ptr<GlMesh>(new GlMesh(usage));
    result->Update(mesh);
    return result;
}

void GlMesh::Update(const Mesh& mesh)
{
    std::vector<Vertex> vertices(mesh.Positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].Position = mesh.Positions[i];
        vertices[i].Normal = i < mesh.Normals.size() ? mesh.Normals[i] : glm::vec3(0.0f, 0.0f, 1.0f);
        vertices[i].Uv = i < mesh.Uvs.size() ? mesh.Uvs[i] : glm::vec2(0.0f);
        vertices[i].Colour = i < mesh.Colours.size() ? mesh.Colours[i] : glm::vec4(1.0f);
    }
    const GLenum usage = m_usage == MeshUsage::Static ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    // The index buffer belongs to the vertex array's state, so it is bound with the array.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
        vertices.empty() ? nullptr : vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(std::uint32_t)),
        mesh.Indices.empty() ? nullptr : mesh.Indices.data(), usage);
    glBindVertexArray(0);
    m_indexCount = static_cast<std::uint32_t>(mesh.Indices.size());
}

void GlMesh::Draw() const
{
    Draw(0, m_indexCount);
}

void GlMesh::Draw(std::uint32_t first, std::uint32_t count) const
{
    if (count == 0)
        return;
    glBindVertexArray(m_vertexArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
    glBindVertexArray(0);
}

} // namespace platform
