#include "platform/render/Renderer.h"

#include <algorithm>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectsPass.h"
#include "platform/render/PictureTextures.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/ShadowPass.h"
#include "platform/render/WorldBuffer.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/ui/UiRenderer.h"

namespace platform {

namespace {

// Caches are checked for meshes and bitmaps that are gone about twice a second at 60 frames.
constexpr unsigned SweepEvery = 30;

Renderer* g_current = nullptr;

glm::ivec2 ScaledSize(glm::ivec2 size, float scale)
{
    const float share = std::max(scale, 0.1f);
    return glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(size) * share)));
}

} // namespace

Renderer::Renderer()
{
    g_current = this;
}

Renderer::~Renderer()
{
    if (g_current == this)
        g_current = nullptr;
}

Renderer* Renderer::Current()
{
    return g_current;
}

std::unique_ptr<Renderer> Renderer::Create(std::string& error)
{
    auto renderer = std::unique_ptr<Renderer>(new Renderer());
    renderer->m_ui = UiRenderer::Create(error);
    if (!renderer->m_ui)
        return nullptr;
    renderer->m_pictures = std::make_unique<PictureTextures>();
    return renderer;
}

bool Renderer::MakeEffectsPass()
{
    if (!m_effects && m_failure.empty())
        m_effects = EffectsPass::Create(m_failure);
    return m_effects != nullptr;
}

void Renderer::DrawEffects(const RenderFrame& frame, std::vector<PixelRect>* where)
{
    if (!frame.HasEffects() || !MakeEffectsPass())
        return;
    const WorldLook& look = frame.Look;
    const EffectsView view{look.ViewProjection, look.CameraPosition, look.CameraRight, look.CameraUp};
    EffectsPass::Drawn drawn;
    if (where)
        drawn = [&](std::span<const glm::vec3> corners) {
            where->push_back(ScreenRectOf(look.ViewProjection, corners, look.Size));
        };
    m_stats.DrawCalls += m_effects->Draw(frame.Particles, frame.Trails, frame.Lines, view, *m_pictures, drawn);
}

void Renderer::Draw(Scene& scene, glm::ivec2 drawableSize)
{
    m_stats = {};
    if (drawableSize.x <= 0 || drawableSize.y <= 0)
        return;
    if (++m_frames % SweepEvery == 0)
        Sweep();
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    const bool whole = Settings.Frames == FrameDrawing::Whole;

    // The window's world may be drawn smaller than the window and scaled up to it (see DrawingScale).
    const bool scaled = target == 0 && !whole && Settings.WorldScale < 1.0f;
    RenderFrame frame;
    frame.Look.Size = scaled ? ScaledSize(drawableSize, Settings.WorldScale) : drawableSize;
    frame.Look.Scene = &scene;
    frame.Look.ShadowSoftness = Settings.Shadows.Softness;
    frame.Look.Wrap = Settings.Wrap;
    frame.Look.Rim = Settings.Rim;

    // 1. Gather what is shown: meshes, the sun and the effects of every object in the active hierarchy,
    // and the camera that draws.
    Gather(scene);
    const Camera* camera = TakeShown(frame);
    const glm::vec4 clear = camera && camera->ClearColour ? *camera->ClearColour : scene.ClearColor;
    frame.Look.Clear = clear;
    const bool world = camera && (!frame.HasMeshes() || MakeWorldPasses());
    if (world) {
        SeenBy(frame, *camera);
        // 2. The sun's shadow map.
        if (frame.HasMeshes()) {
            m_shadows->Place(frame, Settings.Shadows, *camera);
            m_shadows->Draw(frame, whole, m_stats);
        }
    }
    // The interface is laid out while the rasteriser draws the shadow map, which the lit pass must wait for.
    m_ui->Prepare(scene, drawableSize);

    // 3. The window's world kept from the last frame, drawn again only where it changed, then copied out.
    // Drawn whole, the kept world is let go, and made afresh when it is asked for again.
    if (whole)
        m_worldBuffer.reset();
    const bool kept = world && !whole && target == 0 && DrawKeptWorld(frame, drawableSize);
    if (!kept)
        frame.Look.Size = drawableSize;
    // A picture drawn off screen moves the shadow map's box, so the kept world no longer matches it.
    if (target != 0 && m_worldBuffer)
        m_worldBuffer->Invalidate();

    // 4. Otherwise cleared to the camera's colour, or the scene's, and drawn whole: the lit meshes, opaque
    // before transparent, then particles, trails and lines over them.
    if (!kept) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(0, 0, drawableSize.x, drawableSize.y);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (world && frame.HasMeshes()) {
            HideUnderInterface(drawableSize);
            DrawLit(frame, nullptr);
        }
        if (world)
            DrawEffects(frame, nullptr);
    }

    // 5. The interface on top, in its own state.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_ui->DrawPrepared(drawableSize);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, drawableSize.x, drawableSize.y);
}

} // namespace platform
