#include <algorithm>
#include <cstdint>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/Bounds.h"
#include "platform/render/LitShaders.h"
#include "platform/render/Mesh.h"
#include "platform/render/PictureTextures.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadowPass.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/ui/UiRenderer.h"

// The lit pass of the renderer: the meshes in light and shadow, opaque near to far, then transparent far
// to near, each material through the variant of the shader made for its kind.
namespace platform {

namespace {

constexpr int PictureUnit = 0;
constexpr int ShadowUnit = 1;
// Measured on the software rasteriser: fewer than this and each hand-over costs more than it overlaps.
constexpr long long TrianglesPerHandOver = 4000;

// What a material's variant of the lit pass does; UNLIT leaves out light and shadow.
enum LitKind : unsigned { LitPicture = 1, LitShadows = 2, LitUnlit = 4 };

std::string LitFragmentFor(unsigned kind)
{
    std::string defines;
    if (kind & LitPicture)
        defines += "#define PICTURE\n";
    if (kind & LitShadows)
        defines += "#define SHADOWS\n";
    if (kind & LitUnlit)
        defines += "#define UNLIT\n";
    return WithLinesAfterVersion(LitShaders::LitFragment, defines);
}

} // namespace

bool Renderer::MakeWorldPasses()
{
    if (m_shadows)
        return true;
    if (!m_failure.empty())
        return false;
    // The plainest variant now, so that a driver that refuses the lit pass says so before the first frame.
    m_lit[0] = GlProgram::Create("the lit pass", LitShaders::LitVertex, LitFragmentFor(0), m_failure);
    if (m_lit[0])
        m_shadows = ShadowPass::Create(std::max(Settings.Shadows.MapSize, 16), m_failure);
    // The effects' pass too, with the scene's first world: made at the first effect, the first build's
    // sparks, it held that frame a quarter of a second on a slowed phone while the browser compiled it.
    if (m_shadows && !MakeEffectsPass())
        m_shadows.reset();
    return m_shadows != nullptr;
}

GlProgram* Renderer::LitVariant(unsigned kind, const RenderFrame& frame)
{
    std::unique_ptr<GlProgram>& program = m_lit[kind];
    if (!program) {
        std::string error;
        program = GlProgram::Create("the lit pass", LitShaders::LitVertex, LitFragmentFor(kind), error);
        if (!program) {
            if (m_failure.empty())
                m_failure = error;
            return nullptr;
        }
    }
    program->Use();
    if (m_litReady & (1u << kind))
        return program.get();
    m_litReady |= 1u << kind;
    const WorldLook& look = frame.Look;
    program->Set("uPicture", PictureUnit);
    program->Set("uShadowMap", ShadowUnit);
    program->Set("uViewProjection", look.ViewProjection);
    program->Set("uLightViewProjection", look.LightViewProjection);
    program->Set("uNormalOffset", look.ShadowTexelWorld * 1.5f);
    program->Set("uToLight", -look.LightDirection);
    program->Set("uLightColour", look.LightColour);
    program->Set("uAmbient", look.Ambient);
    program->Set("uShadowStrength", look.ShadowStrength);
    program->Set("uShadowTexel", 1.0f / static_cast<float>(m_shadows->Size()));
    program->Set("uShadowSoftness", look.ShadowSoftness);
    program->Set("uCameraPosition", look.CameraPosition);
    program->Set("uWrap", std::clamp(look.Wrap, 0.0f, 1.0f));
    program->Set("uRim", look.Rim);
    return program.get();
}

void Renderer::HideUnderInterface(glm::ivec2 size)
{
    // The depth is set nearest where the interface will lay an opaque colour, so the lit pass and the
    // effects shade nothing there: those pixels never show. The kept world skips this, since it keeps
    // its pixels for frames whose interface may differ.
    const std::vector<glm::ivec4> areas = m_ui->OpaqueAreas();
    if (areas.empty())
        return;
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepthf(0.0f);
    for (const glm::ivec4& area : areas) {
        const PixelRect rect = PixelRect{area.x, size.y - area.w, area.z, size.y - area.y}.Clamped(size);
        if (rect.Empty())
            continue;
        glScissor(rect.X0, rect.Y0, rect.X1 - rect.X0, rect.Y1 - rect.Y0);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glClearDepthf(1.0f);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawLit(const RenderFrame& frame, const PixelRect* only)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    m_litReady = 0;
    m_shadows->BindTexture(ShadowUnit);

    auto drawItem = [&](const FrameItem& item) {
        if (!InView(frame.Look.ViewProjection, item.Bounds) || (only && !item.Screen.Overlaps(*only)))
            return;
        const Material& material = item.Drawn.Look;
        const glm::mat3 linear(item.Drawn.Model);
        // A mirroring scale turns the triangles over; the front face turns with them.
        glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
        const Mesh& mesh = *item.Drawn.Mesh;
        const unsigned kind = material.Unlit ? LitUnlit : (material.ReceiveShadows && frame.Look.Shadows ? LitShadows : 0u);
        GlProgram* program = nullptr;
        auto drawRun = [&](std::uint32_t first, std::uint32_t count, const GlTexture* picture) {
            const unsigned runKind = kind | (picture ? LitPicture : 0u);
            GlProgram* runProgram = LitVariant(runKind, frame);
            if (!runProgram)
                return;
            if (runProgram != program) {
                program = runProgram;
                program->Set("uModel", item.Drawn.Model);
                program->Set("uNormalMatrix", glm::inverseTranspose(linear));
                program->Set("uColour", material.Colour);
                program->Set("uPictureTint", material.PictureTint);
            }
            if (picture)
                picture->Bind(PictureUnit);
            item.Drawn.Gpu->Draw(first, count);
            ++m_stats.DrawCalls;
            // Counted from what was drawn: a draw-only mesh has let its indices go.
            m_stats.Triangles += static_cast<long long>(count / 3);
        };
        if (mesh.Parts.empty())
            drawRun(0, item.Drawn.Gpu->IndexCount(), m_pictures->Find(material.PictureFor(0)));
        // Neighbouring parts that show the same picture, or none, go in one call.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        const GlTexture* runPicture = nullptr;
        for (const MeshPart& part : mesh.Parts) {
            const GlTexture* picture = m_pictures->Find(material.PictureFor(part.Face));
            if (count > 0 && (picture != runPicture || part.First != first + count)) {
                drawRun(first, count, runPicture);
                count = 0;
            }
            if (count == 0) {
                first = part.First;
                runPicture = picture;
            }
            count += part.Count;
        }
        if (count > 0)
            drawRun(first, count, runPicture);
        ++m_stats.Objects;
    };

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // A whole world is handed to the rasteriser in parts, so that it shades the first while the rest is
    // set up; a few rectangles of the kept world are too little to gain by it.
    const bool whole = !only || only->Area() >= static_cast<long long>(frame.Look.Size.x) * frame.Look.Size.y;
    long long handedOver = m_stats.Triangles;
    for (const FrameItem& item : frame.Opaque) {
        drawItem(item);
        if (whole && m_stats.Triangles - handedOver >= TrianglesPerHandOver) {
            glFlush();
            handedOver = m_stats.Triangles;
        }
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const FrameItem& item : frame.Transparent)
        drawItem(item);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
}

} // namespace platform
