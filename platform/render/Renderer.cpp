#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Assert.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/Line.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/effects/Trail.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/EffectsPass.h"
#include "platform/render/LitShaders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PictureTextures.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/WorldBuffer.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/ui/UiRenderer.h"

namespace platform {

namespace {

constexpr int PictureUnit = 0;
constexpr int ShadowUnit = 1;
// Caches are checked for meshes and bitmaps that are gone about twice a second at 60 frames.
constexpr unsigned SweepEvery = 30;
// Measured on the software rasteriser: fewer than this and each hand-over costs more than it overlaps.
constexpr long long TrianglesPerHandOver = 4000;
// Below this alpha an object no longer leaves a shadow while it fades.
constexpr float ShadowAlpha = 0.5f;

Renderer* g_current = nullptr;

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
    // After the version line, which must stay the first.
    std::string source = LitShaders::LitFragment;
    return source.insert(source.find('\n') + 1, defines);
}

struct DrawItem {
    const MeshRenderer* Renderer = nullptr;
    const GlMesh* Gpu = nullptr;
    glm::mat4 Model{1.0f};
    glm::vec4 Bounds{0.0f};             // the mesh's sphere in the world: centre, radius
    float Distance = 0.0f;              // along the camera's forward, for sorting the transparent ones
    std::array<glm::vec3, 8> Corners{}; // of the mesh's box in the world
    PixelRect Screen;                   // the pixels it may cover, where the world is kept between frames
};

// The sphere round a mesh's vertices, and their box in `low` and `high`.
glm::vec4 SphereAround(const Mesh& mesh, glm::vec3& low, glm::vec3& high)
{
    if (mesh.Positions.empty())
        return glm::vec4(0.0f);
    low = mesh.Positions.front();
    high = low;
    for (const glm::vec3& p : mesh.Positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const glm::vec3 centre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (const glm::vec3& p : mesh.Positions)
        radius = std::max(radius, glm::length(p - centre));
    return glm::vec4(centre, radius);
}

glm::vec4 InWorld(glm::vec4 sphere, const glm::mat4& model)
{
    const float scale = std::max(
        {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    return glm::vec4(glm::vec3(model * glm::vec4(glm::vec3(sphere), 1.0f)), sphere.w * scale);
}

// Whether a world sphere reaches into the view of `viewProjection` (its six clip planes); a mesh outside
// costs no draw call. The depth range of both projections is -w to w.
bool InView(const glm::mat4& viewProjection, glm::vec4 sphere)
{
    const glm::mat4 m = glm::transpose(viewProjection);
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (const glm::vec4& plane : planes) {
        const float length = glm::length(glm::vec3(plane));
        if (glm::dot(glm::vec3(plane), glm::vec3(sphere)) + plane.w < -sphere.w * length)
            return false;
    }
    return true;
}

// The texels of a map of `size` across that a world sphere can darken, seen through the light's orthographic
// `lightViewProjection`, with a margin for the filter's reach.
PixelRect ShadowTexels(const glm::mat4& lightViewProjection, glm::vec4 sphere, int size)
{
    constexpr float Margin = 3.0f;
    const glm::vec4 centre = lightViewProjection * glm::vec4(glm::vec3(sphere), 1.0f);
    const glm::vec2 perUnit(
        glm::length(glm::vec3(lightViewProjection[0][0], lightViewProjection[1][0], lightViewProjection[2][0])),
        glm::length(glm::vec3(lightViewProjection[0][1], lightViewProjection[1][1], lightViewProjection[2][1])));
    const float half = 0.5f * static_cast<float>(size);
    const glm::vec2 middle = (glm::vec2(centre) * 0.5f + 0.5f) * static_cast<float>(size);
    const glm::vec2 reach = perUnit * sphere.w * half + Margin;
    return {static_cast<int>(std::floor(middle.x - reach.x)), static_cast<int>(std::floor(middle.y - reach.y)),
        static_cast<int>(std::ceil(middle.x + reach.x)), static_cast<int>(std::ceil(middle.y + reach.y))};
}

} // namespace

struct Renderer::Frame {
    glm::ivec2 Size{0, 0};
    glm::mat4 View{1.0f};
    glm::mat4 ViewProjection{1.0f};
    glm::mat4 LightViewProjection{1.0f};
    glm::vec3 CameraPosition{0.0f};
    glm::vec3 CameraForward{0.0f, 0.0f, 1.0f};
    // The sun; without a light in the scene it shines down from behind the viewer's left shoulder, shadowless.
    const DirectionalLight* Light = nullptr;
    glm::vec3 LightDirection = glm::normalize(glm::vec3(0.35f, -1.0f, 0.55f));
    glm::vec3 LightColour{0.85f};
    glm::vec3 Ambient{0.45f};
    float ShadowStrength = 0.0f;
    bool Shadows = false;
    float ShadowTexelWorld = 0.0f;
    std::vector<PixelRect> ShadowRedrawn; // texels of the shadow map drawn again this frame, round each change
    std::vector<DrawItem> Opaque;
    std::vector<DrawItem> Transparent;
    std::vector<const ParticleEffect*> Particles;
    std::vector<const Trail*> Trails;
    std::vector<const Line*> Lines;
};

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

bool Renderer::MakeWorldPasses()
{
    if (m_shadowMap)
        return true;
    if (!m_failure.empty())
        return false;
    // The plainest variant now, so that a driver that refuses the lit pass says so before the first frame.
    m_lit[0] = GlProgram::Create("the lit pass", LitShaders::LitVertex, LitFragmentFor(0), m_failure);
    if (m_lit[0])
        m_depth = GlProgram::Create("the shadow pass", LitShaders::DepthVertex, LitShaders::DepthFragment, m_failure);
    if (m_depth)
        m_shadowMap = ShadowMap::Create(std::max(Settings.Shadows.MapSize, 16), m_failure);
    return m_shadowMap != nullptr;
}

GlProgram* Renderer::LitVariant(unsigned kind, const Frame& frame)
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
    program->Set("uPicture", PictureUnit);
    program->Set("uShadowMap", ShadowUnit);
    program->Set("uViewProjection", frame.ViewProjection);
    program->Set("uLightViewProjection", frame.LightViewProjection);
    program->Set("uNormalOffset", frame.ShadowTexelWorld * 1.5f);
    program->Set("uToLight", -frame.LightDirection);
    program->Set("uLightColour", frame.LightColour);
    program->Set("uAmbient", frame.Ambient);
    program->Set("uShadowStrength", frame.ShadowStrength);
    program->Set("uShadowTexel", 1.0f / static_cast<float>(m_shadowMap->Size()));
    program->Set("uShadowSoftness", Settings.Shadows.Softness);
    program->Set("uCameraPosition", frame.CameraPosition);
    program->Set("uWrap", std::clamp(Settings.Wrap, 0.0f, 1.0f));
    program->Set("uRim", Settings.Rim);
    return program.get();
}

bool Renderer::MakeEffectsPass()
{
    if (!m_effects && m_failure.empty())
        m_effects = EffectsPass::Create(m_failure);
    return m_effects != nullptr;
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
    if (found != m_meshes.end() && found->second.Source.lock() == mesh)
        return found->second;
    // A mesh that let its vertices go once kept can never be uploaded again: its runs point at indices no
    // longer there, and the GPU would read past its buffer.
    for (const MeshPart& part : mesh->Parts)
        RH_ASSERT(static_cast<std::size_t>(part.First) + part.Count <= mesh->Indices.size(),
            "Renderer: a mesh whose vertices were let go is drawn by a renderer that did not keep it; keep it on "
            "the renderer that draws it (Renderer::Keep) before ReleaseVertices");
    CachedMesh entry{mesh, GlMesh::Create(*mesh)};
    entry.Bounds = SphereAround(*mesh, entry.Low, entry.High);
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

void Renderer::Draw(Scene& scene, glm::ivec2 drawableSize)
{
    m_stats = {};
    if (drawableSize.x <= 0 || drawableSize.y <= 0)
        return;
    if (++m_frames % SweepEvery == 0)
        Sweep();
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);

    Frame frame;
    frame.Size = drawableSize;

    // 1. Gather what is shown: meshes, the sun and the effects of every object in the active hierarchy,
    // and the camera that draws: active and enabled with the highest Depth, the first made on a tie.
    Gather(scene);
    auto shown = [](const Component& component) {
        return component.Enabled() && component.Object().ActiveInHierarchy() && !component.Object().IsDestroyed();
    };
    const Camera* camera = nullptr;
    for (const Camera* candidate : m_gathered.Cameras)
        if (shown(*candidate) && (!camera || candidate->Depth > camera->Depth))
            camera = candidate;
    for (const MeshRenderer* renderer : m_gathered.Meshes) {
        // A draw-only mesh has let its indices go and keeps its runs.
        if (!shown(*renderer) || !renderer->Mesh || (renderer->Mesh->Indices.empty() && renderer->Mesh->Parts.empty())
            || renderer->Material.Colour.a <= 0.0f)
            continue;
        const CachedMesh& cached = Upload(renderer->Mesh);
        if (cached.Gpu->IndexCount() == 0)
            continue;
        const glm::mat4 model = renderer->Object().GetNode().LocalToWorld();
        DrawItem item{renderer, cached.Gpu.get(), model, InWorld(cached.Bounds, model), 0.0f, {}, {}};
        for (int i = 0; i < 8; ++i)
            item.Corners[static_cast<std::size_t>(i)] = glm::vec3(model
                * glm::vec4(i & 1 ? cached.High.x : cached.Low.x, i & 2 ? cached.High.y : cached.Low.y,
                    i & 4 ? cached.High.z : cached.Low.z, 1.0f));
        (renderer->Material.Colour.a < 1.0f ? frame.Transparent : frame.Opaque).push_back(item);
    }
    for (const DirectionalLight* light : m_gathered.Lights)
        if (shown(*light)) {
            frame.Light = light;
            break;
        }
    for (const ParticleEffect* particles : m_gathered.Particles)
        if (shown(*particles) && !particles->Particles().empty())
            frame.Particles.push_back(particles);
    for (const Trail* trail : m_gathered.Trails)
        if (shown(*trail) && trail->Points().size() >= 2)
            frame.Trails.push_back(trail);
    for (const Line* line : m_gathered.Lines)
        if (shown(*line))
            frame.Lines.push_back(line);

    const glm::vec4 clear = camera && camera->ClearColour ? *camera->ClearColour : scene.ClearColor;
    const bool world = camera && ((frame.Opaque.empty() && frame.Transparent.empty()) || MakeWorldPasses());
    const bool meshes = !frame.Opaque.empty() || !frame.Transparent.empty();
    bool kept = false;
    if (world) {
        const float aspect = static_cast<float>(drawableSize.x) / static_cast<float>(drawableSize.y);
        frame.View = camera->ViewMatrix();
        frame.ViewProjection = camera->ProjectionMatrix(aspect) * frame.View;
        frame.CameraPosition = camera->GetNode().Position();
        frame.CameraForward = camera->GetNode().Forward();
        for (auto* list : {&frame.Opaque, &frame.Transparent})
            for (DrawItem& item : *list)
                item.Distance = glm::dot(glm::vec3(item.Model[3]) - frame.CameraPosition, frame.CameraForward);
        // Near to far for the opaque ones, so that hidden fragments fail the depth test early; far to
        // near for the transparent ones, so each blends over what lies behind it.
        std::stable_sort(frame.Opaque.begin(), frame.Opaque.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.Distance < b.Distance; });
        std::stable_sort(frame.Transparent.begin(), frame.Transparent.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.Distance > b.Distance; });

        // 2. The sun's shadow map.
        if (meshes)
            DrawShadows(frame, *camera);
    }
    // The interface is laid out while the rasteriser draws the shadow map, which the lit pass must wait for.
    m_ui->Prepare(scene, drawableSize);

    // 3. The window's world kept from the last frame, drawn again only where it changed, then copied out.
    if (world)
        kept = target == 0 && DrawKeptWorld(frame, *camera, scene, clear);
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
        if (world && meshes) {
            HideUnderInterface(drawableSize);
            DrawLit(frame, nullptr);
        }
        if (world)
            DrawEffects(frame, *camera);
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

void Renderer::DrawShadows(Frame& frame, const Camera& camera)
{
    const ShadowSettings& settings = Settings.Shadows;
    if (frame.Light) {
        frame.LightDirection = frame.Light->Direction();
        frame.LightColour = frame.Light->Colour * frame.Light->Intensity;
        frame.Ambient = frame.Light->Ambient;
        frame.ShadowStrength = std::clamp(frame.Light->ShadowStrength, 0.0f, 1.0f);
    }
    frame.Shadows = settings.Enabled && frame.Light && frame.ShadowStrength > 0.0f && settings.Extent > 0.0f;
    if (!frame.Shadows)
        return;

    // The light looks along its direction; the box sits where the settings or the camera fix it, else on
    // the camera's focus, moved in whole texels so that shadow edges hold still while the camera glides.
    const glm::vec3 direction = frame.LightDirection;
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 turn = glm::lookAtLH(glm::vec3(0.0f), direction, up);
    const float e = settings.Centre || !camera.ShadowCentre ? settings.Extent : camera.ShadowExtent;
    const glm::vec3 centre = settings.Centre ? *settings.Centre
        : camera.ShadowCentre                ? *camera.ShadowCentre
                                             : frame.CameraPosition + frame.CameraForward * settings.FocusDistance;
    glm::vec3 focus = glm::vec3(turn * glm::vec4(centre, 1.0f));
    const float texel = 2.0f * e / static_cast<float>(m_shadowMap->Size());
    focus.x = std::floor(focus.x / texel) * texel;
    focus.y = std::floor(focus.y / texel) * texel;
    const float d = settings.Depth * 0.5f;
    frame.LightViewProjection
        = glm::orthoLH_NO(focus.x - e, focus.x + e, focus.y - e, focus.y + e, focus.z - d, focus.z + d) * turn;
    frame.ShadowTexelWorld = texel;

    // The map is drawn again only when the box or a caster in it has changed since it was last drawn.
    // The casters are taken in the order of their renderers, not of their distance from the camera,
    // which changes as the camera turns round a still world.
    std::vector<const DrawItem*> drawn;
    for (const auto* list : {&frame.Opaque, &frame.Transparent})
        for (const DrawItem& item : *list) {
            const Material& material = item.Renderer->Material;
            if (material.CastShadows && material.Colour.a >= ShadowAlpha
                && InView(frame.LightViewProjection, item.Bounds))
                drawn.push_back(&item);
        }
    std::sort(
        drawn.begin(), drawn.end(), [](const DrawItem* a, const DrawItem* b) { return a->Renderer < b->Renderer; });
    std::vector<Caster> casters;
    casters.reserve(drawn.size());
    for (const DrawItem* item : drawn)
        casters.push_back({item->Renderer, item->Gpu, item->Model, item->Bounds});
    const bool sameBox = frame.LightViewProjection == m_shadowBox;
    if (sameBox && casters == m_shadowCasters)
        return;

    // With the box unchanged, only the texels round the casters that moved, came or went are drawn again:
    // a die tumbling over the still tray redraws a small square, not the whole map.
    const int size = m_shadowMap->Size();
    PixelRect dirty{0, 0, size, size};
    std::vector<PixelRect> marks{dirty};
    if (sameBox && !m_shadowCasters.empty()) {
        dirty = {size, size, 0, 0};
        marks.clear();
        auto mark = [&](const Caster& caster) {
            marks.push_back(ShadowTexels(frame.LightViewProjection, caster.Bounds, size).Clamped({size, size}));
            dirty = dirty.Union(marks.back());
        };
        auto was = m_shadowCasters.begin();
        auto now = casters.begin();
        while (was != m_shadowCasters.end() || now != casters.end()) {
            if (now == casters.end() || (was != m_shadowCasters.end() && was->Renderer < now->Renderer))
                mark(*was++);
            else if (was == m_shadowCasters.end() || now->Renderer < was->Renderer)
                mark(*now++);
            else {
                if (!(*was == *now)) {
                    mark(*was);
                    mark(*now);
                }
                ++was;
                ++now;
            }
        }
        dirty = dirty.Clamped({size, size});
    }
    m_shadowCasters = std::move(casters);
    m_shadowBox = frame.LightViewProjection;
    if (dirty.Empty())
        return;
    frame.ShadowRedrawn = std::move(marks);

    m_shadowMap->BindForDrawing();
    glEnable(GL_SCISSOR_TEST);
    glScissor(dirty.X0, dirty.Y0, dirty.X1 - dirty.X0, dirty.Y1 - dirty.Y0);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Both sides are drawn so that open shapes such as planes also cast; the offset keeps the lit side clean.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    m_depth->Use();
    m_depth->Set("uLightViewProjection", frame.LightViewProjection);
    for (const DrawItem* item : drawn) {
        if (!ShadowTexels(frame.LightViewProjection, item->Bounds, size).Overlaps(dirty))
            continue;
        m_depth->Set("uModel", item->Model);
        item->Gpu->Draw();
        ++m_stats.DrawCalls;
        m_stats.Triangles += static_cast<long long>(item->Gpu->IndexCount() / 3);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    // Handed to the rasteriser now rather than when the lit pass first reads it.
    glFlush();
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

void Renderer::DrawEffects(const Frame& frame, const Camera& camera)
{
    const bool effects = !frame.Particles.empty() || !frame.Trails.empty() || !frame.Lines.empty();
    if (!effects || !MakeEffectsPass())
        return;
    EffectsView view{frame.ViewProjection, frame.CameraPosition, camera.GetNode().Right(), camera.GetNode().Up()};
    m_stats.DrawCalls += m_effects->Draw(frame.Particles, frame.Trails, frame.Lines, view, *m_pictures);
}

bool Renderer::DrawKeptWorld(Frame& frame, const Camera& camera, const Scene& scene, glm::vec4 clear)
{
    if (m_worldBufferRefused)
        return false;
    if (!m_worldBuffer)
        m_worldBuffer = std::make_unique<WorldBuffer>();
    const WorldLook look{frame.Size, &scene, frame.ViewProjection, frame.CameraPosition, frame.CameraForward,
        camera.GetNode().Right(), camera.GetNode().Up(), clear, frame.LightViewProjection, frame.LightDirection,
        frame.LightColour, frame.Ambient, frame.ShadowStrength, frame.Shadows, frame.ShadowTexelWorld,
        Settings.Shadows.Softness, Settings.Wrap, Settings.Rim};
    if (!m_worldBuffer->Worthwhile(look)) {
        m_worldBuffer->Invalidate();
        return false;
    }
    std::string error;
    if (!m_worldBuffer->Ready(frame.Size, error)) {
        // Drawn straight into the window from now on, as before there was a kept world.
        m_worldBufferRefused = true;
        m_worldBuffer.reset();
        return false;
    }

    // What changed since the last frame: meshes that moved, came, went or changed their look, the shadows
    // that fell differently, and the effects drawn over the world last frame.
    std::vector<WorldItem> items;
    items.reserve(frame.Opaque.size() + frame.Transparent.size());
    for (auto* list : {&frame.Opaque, &frame.Transparent})
        for (DrawItem& item : *list) {
            item.Screen = ScreenRectOf(frame.ViewProjection, item.Corners, frame.Size);
            items.push_back(
                {item.Renderer, item.Renderer->Mesh, item.Gpu, item.Model, item.Renderer->Material, item.Screen});
        }
    std::sort(
        items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) { return a.Renderer < b.Renderer; });
    DirtyRegion dirty = m_worldBuffer->Changes(look, std::move(items));
    AddShadowChanges(frame, dirty);

    // Each dirty rectangle is cleared and drawn again with every mesh that reaches into it, in the same
    // order as a whole frame, so its pixels come out as a whole frame's would.
    m_worldBuffer->Bind();
    if (!dirty.Empty()) {
        glEnable(GL_SCISSOR_TEST);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        for (const PixelRect& rect : dirty.Rects()) {
            glScissor(rect.X0, rect.Y0, rect.X1 - rect.X0, rect.Y1 - rect.Y0);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (!frame.Opaque.empty() || !frame.Transparent.empty())
                DrawLit(frame, &rect);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    m_stats.WorldRedrawn = static_cast<double>(dirty.Area()) / (static_cast<double>(frame.Size.x) * frame.Size.y);

    // The effects go over the whole world each frame, and where they were is drawn again the next.
    DrawEffects(frame, camera);
    m_worldBuffer->KeepEffects(EffectsRects(frame));
    m_worldBuffer->CopyTo(0);
    return true;
}

std::vector<PixelRect> Renderer::EffectsRects(const Frame& frame) const
{
    // One rectangle for each effect, so that sparks round one die and the trail of another, far apart,
    // do not join into one rectangle over all that lies between them.
    std::vector<PixelRect> rects;
    auto add = [&](glm::vec3 point, float radius) {
        rects.back() = rects.back().Union(ScreenRectOf(frame.ViewProjection, CubeAround(point, radius), frame.Size));
    };
    // A particle's square faces the camera: its corners lie within its half diagonal.
    for (const ParticleEffect* effect : frame.Particles) {
        rects.emplace_back();
        for (const Particle& particle : effect->Particles())
            add(particle.Position, particle.Size * 0.75f);
    }
    for (const Trail* trail : frame.Trails) {
        rects.emplace_back();
        for (const auto& point : trail->Points())
            add(point.Position, point.Width * 0.5f);
    }
    for (const Line* line : frame.Lines) {
        rects.emplace_back();
        add(line->Position(0), line->Width * 0.5f);
        add(line->Position(1), line->Width * 0.5f);
    }
    return rects;
}

void Renderer::AddShadowChanges(const Frame& frame, DirtyRegion& dirty) const
{
    if (!frame.Shadows || frame.ShadowRedrawn.empty())
        return;
    // A fragment looks its shadow up a little off its surface, across the filter's taps and their
    // neighbours: texels this far from those drawn again may change what it shows.
    const int size = m_shadowMap->Size();
    const int reach = static_cast<int>(std::ceil(3.5f + 0.75f * std::max(Settings.Shadows.Softness, 0.0f)));
    const glm::mat4 toWorld = glm::inverse(frame.LightViewProjection);
    const float texels = static_cast<float>(size);
    // Of each receiver, only the part in the light's column over the texels round each change, between its
    // nearest and farthest point along the light.
    for (const auto* list : {&frame.Opaque, &frame.Transparent})
        for (const DrawItem& item : *list) {
            const Material& material = item.Renderer->Material;
            if (material.Unlit || !material.ReceiveShadows)
                continue;
            glm::vec3 low(std::numeric_limits<float>::max());
            glm::vec3 high(std::numeric_limits<float>::lowest());
            for (const glm::vec3& corner : item.Corners) {
                const glm::vec3 light = glm::vec3(frame.LightViewProjection * glm::vec4(corner, 1.0f));
                low = glm::min(low, light);
                high = glm::max(high, light);
            }
            low.z = std::max(low.z, -1.0f);
            high.z = std::min(high.z, 1.0f);
            if (low.z > high.z)
                continue;
            const glm::vec2 from = (glm::vec2(low) * 0.5f + 0.5f) * texels;
            const glm::vec2 to = (glm::vec2(high) * 0.5f + 0.5f) * texels;
            const PixelRect footprint{static_cast<int>(std::floor(from.x)), static_cast<int>(std::floor(from.y)),
                static_cast<int>(std::ceil(to.x)), static_cast<int>(std::ceil(to.y))};
            for (const PixelRect& redrawn : frame.ShadowRedrawn) {
                const PixelRect column = footprint.Intersection(redrawn.Grown(reach));
                if (column.Empty())
                    continue;
                std::array<glm::vec3, 8> corners;
                for (int i = 0; i < 8; ++i) {
                    const glm::vec4 world = toWorld
                        * glm::vec4(static_cast<float>(i & 1 ? column.X1 : column.X0) / texels * 2.0f - 1.0f,
                            static_cast<float>(i & 2 ? column.Y1 : column.Y0) / texels * 2.0f - 1.0f,
                            i & 4 ? high.z : low.z, 1.0f);
                    corners[static_cast<std::size_t>(i)] = glm::vec3(world) / world.w;
                }
                dirty.Add(ScreenRectOf(frame.ViewProjection, corners, frame.Size));
            }
        }
}

void Renderer::DrawLit(const Frame& frame, const PixelRect* only)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    m_litReady = 0;
    m_shadowMap->BindTexture(ShadowUnit);

    auto drawItem = [&](const DrawItem& item) {
        if (!InView(frame.ViewProjection, item.Bounds) || (only && !item.Screen.Overlaps(*only)))
            return;
        const Material& material = item.Renderer->Material;
        const glm::mat3 linear(item.Model);
        // A mirroring scale turns the triangles over; the front face turns with them.
        glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
        const Mesh& mesh = *item.Renderer->Mesh;
        const unsigned kind = material.Unlit ? LitUnlit : (material.ReceiveShadows && frame.Shadows ? LitShadows : 0u);
        GlProgram* program = nullptr;
        auto drawRun = [&](std::uint32_t first, std::uint32_t count, const GlTexture* picture) {
            const unsigned runKind = kind | (picture ? LitPicture : 0u);
            GlProgram* runProgram = LitVariant(runKind, frame);
            if (!runProgram)
                return;
            if (runProgram != program) {
                program = runProgram;
                program->Set("uModel", item.Model);
                program->Set("uNormalMatrix", glm::inverseTranspose(linear));
                program->Set("uColour", material.Colour);
                program->Set("uPictureTint", material.PictureTint);
            }
            if (picture)
                picture->Bind(PictureUnit);
            item.Gpu->Draw(first, count);
            ++m_stats.DrawCalls;
            // Counted from what was drawn: a draw-only mesh has let its indices go.
            m_stats.Triangles += static_cast<long long>(count / 3);
        };
        if (mesh.Parts.empty())
            drawRun(0, item.Gpu->IndexCount(), m_pictures->Find(material.PictureFor(0)));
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
    const bool whole = !only || only->Area() >= static_cast<long long>(frame.Size.x) * frame.Size.y;
    long long handedOver = m_stats.Triangles;
    for (const DrawItem& item : frame.Opaque) {
        drawItem(item);
        if (whole && m_stats.Triangles - handedOver >= TrianglesPerHandOver) {
            glFlush();
            handedOver = m_stats.Triangles;
        }
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : frame.Transparent)
        drawItem(item);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
}

} // namespace platform
