#include <algorithm>
#include <memory>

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
#include "platform/render/MeshRenderer.h"
#include "platform/render/PictureTextures.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlMesh.h"

// The renderer's first pass: what a scene shows, its meshes uploaded, seen by the camera that draws.
namespace platform {

namespace {

bool Shown(const Component& component)
{
    return component.Enabled() && component.Object().ActiveInHierarchy() && !component.Object().IsDestroyed();
}

} // namespace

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

} // namespace platform
