#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/Line.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/effects/Trail.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/EffectsPass.h"
#include "platform/render/LitShaders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PictureTextures.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/ui/UiRenderer.h"

namespace platform {

namespace {

constexpr int PictureUnit = 0;
constexpr int ShadowUnit = 1;
// Caches are checked for meshes and bitmaps that are gone about twice a second at 60 frames.
constexpr unsigned SweepEvery = 30;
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
    glm::vec4 Bounds{0.0f}; // the mesh's sphere in the world: centre, radius
    float Distance = 0.0f;  // along the camera's forward, for sorting the transparent ones
};

glm::vec4 SphereAround(const Mesh& mesh)
{
    if (mesh.Positions.empty())
        return glm::vec4(0.0f);
    glm::vec3 low = mesh.Positions.front();
    glm::vec3 high = low;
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
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
        glm::length(glm::vec3(model[2]))});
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

// A rectangle of shadow-map texels, X1 and Y1 past its last.
struct TexelRect {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    bool Empty() const { return X1 <= X0 || Y1 <= Y0; }
    TexelRect Union(const TexelRect& o) const
    {
        return {std::min(X0, o.X0), std::min(Y0, o.Y0), std::max(X1, o.X1), std::max(Y1, o.Y1)};
    }
    TexelRect Clamped(int size) const
    {
        return {std::clamp(X0, 0, size), std::clamp(Y0, 0, size), std::clamp(X1, 0, size), std::clamp(Y1, 0, size)};
    }
    bool Overlaps(const TexelRect& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
};

// The texels of a map of `size` across that a world sphere can darken, seen through the light's orthographic
// `lightViewProjection`, with a margin for the filter's reach.
TexelRect ShadowTexels(const glm::mat4& lightViewProjection, glm::vec4 sphere, int size)
{
    constexpr float Margin = 3.0f;
    const glm::vec4 centre = lightViewProjection * glm::vec4(glm::vec3(sphere), 1.0f);
    const glm::vec2 perUnit(glm::length(glm::vec3(lightViewProjection[0][0], lightViewProjection[1][0], lightViewProjection[2][0])),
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
    CachedMesh entry{mesh, GlMesh::Create(*mesh), SphereAround(*mesh)};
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
        DrawItem item{renderer, cached.Gpu.get(), model, InWorld(cached.Bounds, model)};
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

    // 2. Clear to the camera's colour, or the scene's.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    const glm::vec4 clear = camera && camera->ClearColour ? *camera->ClearColour : scene.ClearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const bool world = camera && ((frame.Opaque.empty() && frame.Transparent.empty()) || MakeWorldPasses());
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

        // 3. The sun's shadow map, then the lit meshes, opaque before transparent.
        if (!frame.Opaque.empty() || !frame.Transparent.empty()) {
            DrawShadows(frame, *camera);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
            glViewport(0, 0, drawableSize.x, drawableSize.y);
            DrawLit(frame);
        }

        // 4. Particles, trails and lines over the world.
        const bool effects = !frame.Particles.empty() || !frame.Trails.empty() || !frame.Lines.empty();
        if (effects && MakeEffectsPass()) {
            EffectsView view{
                frame.ViewProjection, frame.CameraPosition, camera->GetNode().Right(), camera->GetNode().Up()};
            m_stats.DrawCalls += m_effects->Draw(frame.Particles, frame.Trails, frame.Lines, view, *m_pictures);
        }
    }

    // 5. The interface on top, in its own state.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_ui->Draw(scene, drawableSize);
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
        : camera.ShadowCentre               ? *camera.ShadowCentre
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
            if (material.CastShadows && material.Colour.a >= ShadowAlpha && InView(frame.LightViewProjection, item.Bounds))
                drawn.push_back(&item);
        }
    std::sort(drawn.begin(), drawn.end(), [](const DrawItem* a, const DrawItem* b) { return a->Renderer < b->Renderer; });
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
    TexelRect dirty{0, 0, size, size};
    if (sameBox && !m_shadowCasters.empty()) {
        dirty = {size, size, 0, 0};
        auto mark = [&](const Caster& caster) { dirty = dirty.Union(ShadowTexels(frame.LightViewProjection, caster.Bounds, size)); };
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
        dirty = dirty.Clamped(size);
    }
    m_shadowCasters = std::move(casters);
    m_shadowBox = frame.LightViewProjection;
    if (dirty.Empty())
        return;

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
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawLit(const Frame& frame)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    m_litReady = 0;
    m_shadowMap->BindTexture(ShadowUnit);

    auto drawItem = [&](const DrawItem& item) {
        if (!InView(frame.ViewProjection, item.Bounds))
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
        m_stats.Triangles += static_cast<long long>(mesh.TriangleCount());
    };

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawItem& item : frame.Opaque)
        drawItem(item);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : frame.Transparent)
        drawItem(item);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
}

} // namespace platform
