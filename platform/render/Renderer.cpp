#include "platform/render/Renderer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/Line.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/effects/Trail.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/EffectsPass.h"
#include "platform/render/MeshRenderer.h"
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

bool Shown(const Component& component)
{
    return component.Enabled() && component.Object().ActiveInHierarchy() && !component.Object().IsDestroyed();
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

void Renderer::Gather(const Scene& scene)
{
    if (m_gatheredScene == &scene && m_gatheredAt == Scene::ComponentChanges())
        return;
    m_gatheredScene = &scene;
    m_gatheredAt = Scene::ComponentChanges();
    m_gathered = {};
    for (SceneObject* object : scene.Objects()) {
        for (const auto& component : object->Components()) {
            const Component* c = component.get();
            if (auto* camera = dynamic_cast<const Camera*>(c))
                m_gathered.Cameras.push_back(camera);
            else if (auto* renderer = dynamic_cast<const MeshRenderer*>(c))
                m_gathered.Meshes.push_back(renderer);
            else if (auto* light = dynamic_cast<const DirectionalLight*>(c))
                m_gathered.Lights.push_back(light);
            else if (auto* particles = dynamic_cast<const ParticleEffect*>(c))
                m_gathered.Particles.push_back(particles);
            else if (auto* trail = dynamic_cast<const Trail*>(c))
                m_gathered.Trails.push_back(trail);
            else if (auto* line = dynamic_cast<const Line*>(c))
                m_gathered.Lines.push_back(line);
        }
    }
}

const Renderer::CachedMesh& Renderer::Upload(const std::shared_ptr<const Mesh>& mesh)
{
    auto found = m_meshes.find(mesh.get());
    if (found != m_meshes.end() && found->second.Source.lock() == mesh) {
        // The GPU copy is made once: a mesh whose vertices changed in place would go on drawing as it was.
        RH_ASSERT(mesh->Positions.empty()
                || (mesh->Positions.size() == found->second.Vertices && mesh->Indices.size() == found->second.Indices),
            "Renderer: a mesh was changed in place after it was drawn; give its renderer a new mesh instead");
        return found->second;
    }
    // A mesh that let its vertices go once kept can never be uploaded again: its runs point at indices no
    // longer there, and the GPU would read past its buffer.
    for (const MeshPart& part : mesh->Parts)
        RH_ASSERT(static_cast<std::size_t>(part.First) + part.Count <= mesh->Indices.size(),
            "Renderer: a mesh whose vertices were let go is drawn by a renderer that did not keep it; keep it on "
            "the renderer that draws it (Renderer::Keep) before ReleaseVertices");
    CachedMesh entry{mesh, GlMesh::Create(*mesh)};
    entry.Bounds = SphereAround(*mesh, entry.Low, entry.High);
    entry.Vertices = mesh->Positions.size();
    entry.Indices = mesh->Indices.size();
    return m_meshes.insert_or_assign(mesh.get(), std::move(entry)).first->second;
}

void Renderer::Keep(const std::shared_ptr<const Mesh>& mesh)
{
    Upload(mesh);
}

void Renderer::Sweep()
{
    std::erase_if(m_meshes, [](const auto& item) { return item.second.Source.expired(); });
    m_pictures->Sweep();
}

const Camera* Renderer::TakeShown(RenderFrame& frame)
{
    // The camera that draws is active and enabled with the highest Depth, the first made on a tie.
    const Camera* camera = nullptr;
    for (const Camera* candidate : m_gathered.Cameras)
        if (Shown(*candidate) && (!camera || candidate->Depth > camera->Depth))
            camera = candidate;
    for (const MeshRenderer* renderer : m_gathered.Meshes) {
        // A draw-only mesh has let its indices go and keeps its runs.
        if (!Shown(*renderer) || !renderer->Mesh || (renderer->Mesh->Indices.empty() && renderer->Mesh->Parts.empty())
            || renderer->Material.Colour.a <= 0.0f)
            continue;
        const CachedMesh& cached = Upload(renderer->Mesh);
        if (cached.Gpu->IndexCount() == 0)
            continue;
        const glm::mat4 model = renderer->Object().GetNode().LocalToWorld();
        FrameItem item{{renderer, renderer->Mesh, cached.Gpu.get(), model, renderer->Material},
            InWorld(cached.Bounds, model), BoxCorners(cached.Low, cached.High), 0.0f, {}};
        for (glm::vec3& corner : item.Corners)
            corner = glm::vec3(model * glm::vec4(corner, 1.0f));
        (renderer->Material.Colour.a < 1.0f ? frame.Transparent : frame.Opaque).push_back(std::move(item));
    }
    for (const DirectionalLight* light : m_gathered.Lights)
        if (Shown(*light)) {
            frame.Light = light;
            break;
        }
    for (const ParticleEffect* particles : m_gathered.Particles)
        if (Shown(*particles) && !particles->Particles().empty())
            frame.Particles.push_back(particles);
    for (const Trail* trail : m_gathered.Trails)
        if (Shown(*trail) && trail->Points().size() >= 2)
            frame.Trails.push_back(trail);
    for (const Line* line : m_gathered.Lines)
        if (Shown(*line))
            frame.Lines.push_back(line);
    return camera;
}

void Renderer::SeenBy(RenderFrame& frame, const Camera& camera) const
{
    WorldLook& look = frame.Look;
    const float aspect = static_cast<float>(look.Size.x) / static_cast<float>(look.Size.y);
    look.ViewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    look.CameraPosition = camera.GetNode().Position();
    look.CameraForward = camera.GetNode().Forward();
    look.CameraRight = camera.GetNode().Right();
    look.CameraUp = camera.GetNode().Up();
    for (auto* list : {&frame.Opaque, &frame.Transparent})
        for (FrameItem& item : *list)
            item.Distance = glm::dot(glm::vec3(item.Drawn.Model[3]) - look.CameraPosition, look.CameraForward);
    // Near to far for the opaque ones, so that hidden fragments fail the depth test early; far to near
    // for the transparent ones, so each blends over what lies behind it.
    std::stable_sort(frame.Opaque.begin(), frame.Opaque.end(),
        [](const FrameItem& a, const FrameItem& b) { return a.Distance < b.Distance; });
    std::stable_sort(frame.Transparent.begin(), frame.Transparent.end(),
        [](const FrameItem& a, const FrameItem& b) { return a.Distance > b.Distance; });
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

    RenderFrame frame;
    frame.Look.Size = drawableSize;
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
    const bool kept = world && !whole && target == 0 && DrawKeptWorld(frame);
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
