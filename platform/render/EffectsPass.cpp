/*
 * Turns particles, trails and lines into camera-facing triangles on the CPU and draws them blended
 * over a world already in the depth buffer. Create compiles one shader for every kind of effect
 * and makes one reusable GPU mesh. Draw then appends each effect to a local batch, reports its
 * corners, and flushes the batch with the mode that tells the fragment shader how to fill it.
 * Trails share one draw call and lines another, while each particle effect is flushed alone
 * because its picture may differ.
 */
#include "platform/render/EffectsPass.h"

#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/core/Node.h"
#include "platform/effects/Line.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/effects/Trail.h"
#include "platform/render/Mesh.h"
#include "platform/render/PictureTextures.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"

namespace platform {

namespace {

// How the fragment shader fills a quad. The shader knows each mode by the name given here, defined from
// this table, so the two cannot part.
enum Mode : int { Plain = 0, SoftDot = 1, Pictured = 2, Ribbon = 3 };
constexpr std::pair<Mode, const char*> ModeNames[] = {
    {Plain, "PLAIN"}, {SoftDot, "SOFT_DOT"}, {Pictured, "PICTURED"}, {Ribbon, "RIBBON"}};

// Writes one line per table entry, such as "#define SOFT_DOT 1", so the value set in uMode and the
// name tested in the shader come from the same enum.
std::string ModeDefines()
{
    std::string defines;
    for (const auto& [mode, name] : ModeNames)
        defines += "#define " + std::string(name) + " " + std::to_string(static_cast<int>(mode)) + "\n";
    return defines;
}

constexpr const char* Vertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColour;
void main()
{
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// PLAIN needs no branch: it falls through with the vertex colour unchanged. In SOFT_DOT, r is 0 at
// the quad's centre, 1 at the middle of a side and about 1.41 at a corner, so the corners fade to
// nothing and are discarded.
constexpr const char* Fragment = R"(#version 330 core
precision mediump float;
in vec2 vUv;
in vec4 vColour;
uniform int uMode;
uniform sampler2D uPicture;
out vec4 fragColour;
void main()
{
    vec4 colour = vColour;
    if (uMode == SOFT_DOT) {
        // A round dot, full in the middle and fading out to its rim.
        float r = length(vUv * 2.0 - 1.0);
        colour.a *= 1.0 - smoothstep(0.35, 1.0, r);
    } else if (uMode == PICTURED) {
        colour *= texture(uPicture, vUv);
    } else if (uMode == RIBBON) {
        // Ribbons soften toward their two edges.
        colour.a *= 1.0 - smoothstep(0.6, 1.0, abs(vUv.y * 2.0 - 1.0));
    }
    if (colour.a <= 0.002)
        discard;
    fragColour = colour;
}
)";

// The four corners run round the quad, and both triangles share the diagonal from topLeft to
// bottomRight. With four vertices already in the mesh, base is 4 and the indices are 4, 5, 6 and
// 4, 6, 7.
void AddQuad(
    Mesh& mesh, glm::vec3 topLeft, glm::vec3 topRight, glm::vec3 bottomRight, glm::vec3 bottomLeft, glm::vec4 colour)
{
    const auto base = static_cast<std::uint32_t>(mesh.Positions.size());
    mesh.Positions.insert(mesh.Positions.end(), {topLeft, topRight, bottomRight, bottomLeft});
    mesh.Uvs.insert(mesh.Uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh.Colours.insert(mesh.Colours.end(), 4, colour);
    mesh.Indices.insert(mesh.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The direction across a strip running along `along` at `point`, turned so the strip faces the camera.
glm::vec3 Across(glm::vec3 along, glm::vec3 point, const EffectsView& view)
{
    const glm::vec3 side = glm::cross(along, view.CameraPosition - point);
    const float length = glm::length(side);
    // The cross product vanishes when the strip has no length or points straight at the camera.
    // Dividing by it would then give NaN corners, so the camera's right stands in.
    return length > 1e-6f ? side / length : view.CameraRight;
}

} // namespace

EffectsPass::EffectsPass() = default;
EffectsPass::~EffectsPass() = default;

std::unique_ptr<EffectsPass> EffectsPass::Create(std::string& error)
{
    auto pass = std::unique_ptr<EffectsPass>(new EffectsPass());
    // GLSL wants #version ahead of everything but comments and blank space, so the mode defines go
    // in after that line.
    pass->m_program = GlProgram::Create("the effects pass", Vertex, WithLinesAfterVersion(Fragment, ModeDefines()), error);
    if (!pass->m_program)
        return nullptr;
    pass->m_batch = GlMesh::Create(Mesh{}, MeshUsage::Dynamic);
    pass->m_program->Use();
    // Unit 0 is the one Draw binds pictures to; the setting stays with the program, so once is
    // enough.
    pass->m_program->Set("uPicture", 0);
    return pass;
}

int EffectsPass::Draw(std::span<const ParticleEffect* const> particles, std::span<const Trail* const> trails,
    std::span<const Line* const> lines, const EffectsView& view, PictureTextures& pictures, const Drawn& drawn)
{
    if (particles.empty() && trails.empty() && lines.empty())
        return 0;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Effects are still hidden by the world in front of them, but leave no depth that would cut
    // out effects drawn later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_program->Use();
    m_program->Set("uViewProjection", view.ViewProjection);

    int calls = 0;
    Mesh batch;
    // Each effect's corners go to `drawn` as soon as they are in the batch.
    std::size_t effectStart = 0;
    // The span points into the batch, which later insertions may move and a flush replaces, so a
    // callback must copy whatever it keeps.
    auto finished = [&] {
        if (drawn)
            drawn(std::span<const glm::vec3>(batch.Positions).subspan(effectStart));
        effectStart = batch.Positions.size();
    };
    // Call it after finished(), since it empties the batch. effectStart returns to 0 with it, or
    // the next subspan would start past the end.
    auto flush = [&](Mode mode) {
        if (batch.Indices.empty())
            return;
        m_program->Set("uMode", static_cast<int>(mode));
        m_batch->Update(batch);
        m_batch->Draw();
        ++calls;
        batch = Mesh{};
        effectStart = 0;
    };

    // Trails and lines first: particles are usually sparks flying off over them.
    for (const Trail* trail : trails) {
        const auto& points = trail->Points();
        const auto base = static_cast<std::uint32_t>(batch.Positions.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // An inner point takes its direction from both neighbours, which smooths the bend; an
            // end point uses itself in place of the missing one.
            const glm::vec3 before = points[i > 0 ? i - 1 : i].Position;
            const glm::vec3 after = points[i + 1 < points.size() ? i + 1 : i].Position;
            const glm::vec3 p = points[i].Position;
            const glm::vec3 side = Across(after - before, p, view) * (points[i].Width * 0.5f);
            // Needs at least two points, as one would divide zero by zero; Renderer::TakeShown
            // passes on only such trails.
            const float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
            batch.Positions.insert(batch.Positions.end(), {p + side, p - side});
            batch.Uvs.insert(batch.Uvs.end(), {{u, 0.0f}, {u, 1.0f}});
            batch.Colours.insert(batch.Colours.end(), 2, points[i].Colour);
            if (i > 0) {
                // Each segment joins the previous point's pair of vertices to this one's. With
                // base 0, i = 2 gives a = 2 and the triangles 2, 4, 5 and 2, 5, 3.
                const auto a = base + static_cast<std::uint32_t>(2 * (i - 1));
                batch.Indices.insert(batch.Indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
            }
        }
        finished();
    }
    flush(Ribbon);
    for (const Line* line : lines) {
        const glm::vec3 a = line->Position(0);
        const glm::vec3 b = line->Position(1);
        // Measured once at the midpoint, so both ends share one side and the quad stays flat.
        const glm::vec3 side = Across(b - a, (a + b) * 0.5f, view) * (line->Width * 0.5f);
        AddQuad(batch, a + side, b + side, b - side, a - side, line->Colour);
        finished();
    }
    flush(Plain);

    for (const ParticleEffect* effect : particles) {
        const GlTexture* picture = pictures.Find(effect->Image());
        for (const Particle& particle : effect->Particles()) {
            const float half = particle.Size * 0.5f;
            const glm::vec3 right = view.CameraRight * half;
            const glm::vec3 up = view.CameraUp * half;
            const glm::vec3 p = particle.Position;
            AddQuad(batch, p - right + up, p + right + up, p + right - up, p - right - up, particle.Colour);
        }
        finished();
        // Bound before the flush, because the draw inside it samples the picture. Without one, the
        // particles fall back to soft dots.
        if (picture)
            picture->Bind(0);
        flush(picture ? Pictured : SoftDot);
    }

    // Depth writes go back on because glClear also obeys the mask and would otherwise leave the
    // depth buffer uncleared.
    glDepthMask(GL_TRUE);
    return calls;
}

} // namespace platform
