#include "platform/render/gl/GlMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace platform {

namespace {

// One interleaved vertex: every stream is always present on the GPU, filled with the default where the
// CPU mesh lacks it, so one vertex layout serves every shader. The normal packs into 10 bits a component
// and the colour into a byte a channel, as the window shows it: 28 bytes where floats took 48, which the
// software driver keeps in the game's own memory for every mesh.
struct Vertex {
    glm::vec3 Position;
    std::uint32_t Normal;
    glm::vec2 Uv;
    std::uint8_t Colour[4];
};

std::uint32_t PackNormal(glm::vec3 normal)
{
    auto component = [](float value, int shift) {
        const auto scaled = static_cast<std::int32_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 511.0f));
        return (static_cast<std::uint32_t>(scaled) & 0x3ffu) << shift;
    };
    return component(normal.x, 0) | component(normal.y, 10) | component(normal.z, 20);
}

void PackColour(glm::vec4 colour, std::uint8_t (&into)[4])
{
    for (int i = 0; i < 4; ++i)
        into[i] = static_cast<std::uint8_t>(std::lround(std::clamp(colour[i], 0.0f, 1.0f) * 255.0f));
}

// Indices fit in 16 bits for all but the largest meshes, which halves their buffer.
bool ShortIndices(const Mesh& mesh)
{
    return mesh.Positions.size() <= 0xffff;
}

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
    auto attribute = [stride](GLuint location, GLint components, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, stride,
            reinterpret_cast<const void*>(offset)); // NOLINT: GL takes buffer offsets as pointers
    };
    attribute(PositionAttribute, 3, GL_FLOAT, offsetof(Vertex, Position));
    attribute(NormalAttribute, 4, GL_INT_2_10_10_10_REV, offsetof(Vertex, Normal));
    attribute(UvAttribute, 2, GL_FLOAT, offsetof(Vertex, Uv));
    attribute(ColourAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Colour));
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
        vertices[i].Normal = PackNormal(i < mesh.Normals.size() ? mesh.Normals[i] : glm::vec3(0.0f, 0.0f, 1.0f));
        vertices[i].Uv = i < mesh.Uvs.size() ? mesh.Uvs[i] : glm::vec2(0.0f);
        PackColour(i < mesh.Colours.size() ? mesh.Colours[i] : glm::vec4(1.0f), vertices[i].Colour);
    }
    m_shortIndices = ShortIndices(mesh);
    std::vector<std::uint16_t> shortIndices;
    if (m_shortIndices)
        shortIndices.assign(mesh.Indices.begin(), mesh.Indices.end());
    const std::size_t indexSize = m_shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    const void* indices = m_shortIndices ? static_cast<const void*>(shortIndices.data())
                                         : static_cast<const void*>(mesh.Indices.data());
    const GLenum usage = m_usage == MeshUsage::Static ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    // The index buffer belongs to the vertex array's state, so it is bound with the array.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
        vertices.empty() ? nullptr : vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * indexSize),
        mesh.Indices.empty() ? nullptr : indices, usage);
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
    const std::size_t indexSize = m_shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), m_shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * indexSize));
    glBindVertexArray(0);
}

} // namespace platform
