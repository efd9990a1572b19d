#include "platform/render/StaticMeshGroup.h"

#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshMerge.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

bool Mergeable(const MeshRenderer& renderer)
{
    const Material& material = renderer.Material;
    if (!renderer.Enabled() || !renderer.Mesh || material.Colour.a < 1.0f || material.Picture.IsSet())
        return false;
    for (const Picture& picture : material.FacePictures)
        if (picture.IsSet())
            return false;
    return true;
}

} // namespace

bool StaticMeshGroup::Look()
{
    const Node& node = GetNode();
    const auto count = static_cast<size_t>(node.ChildCount());
    bool same = m_seen.size() == count;
    bool complete = count > 0;
    m_children.resize(count);
    m_seen.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const SceneObject& child = node.Child(static_cast<int>(i)).Object();
        // A child's renderer is looked up once, when the child is first seen at its place.
        Child& known = m_children[i];
        if (known.Object != &child)
            known = {&child, child.GetComponent<MeshRenderer>()};
        MeshRenderer* renderer = known.Renderer;
        if (!child.ActiveSelf() || !renderer) {
            complete = false;
            // Nothing more to learn: the group is not whole, and what it was made of no longer matters.
            same = false;
            m_seen.clear();
            break;
        }
        const Node& pose = child.GetNode();
        const Seen now{renderer, renderer->Mesh.get(), pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale(),
            renderer->Material.Colour};
        if (!(m_seen[i] == now)) {
            m_seen[i] = now;
            same = false;
        }
    }
    return same && complete;
}

void StaticMeshGroup::Update()
{
    // Merging only spares a renderer work; headless there is none.
    if (!Renderer::Current())
        return;
    // The merged meshes live on the GPU of the renderer that took them: another one has none of them.
    if (m_merged && m_keptBy != Renderer::Current())
        Split();
    if (!Look()) {
        if (m_merged)
            Split();
        m_stillFor = 0;
        return;
    }
    if (!m_merged && ++m_stillFor >= StillFrames)
        Merge();
}

void StaticMeshGroup::OnDisable()
{
    // Hidden, the group is looked at afresh when it shows again.
    if (m_merged)
        Split();
    m_seen.clear();
    m_stillFor = 0;
}

void StaticMeshGroup::Merge()
{
    // One mesh for each way of lighting: the colour goes into the vertices, so only these flags part them.
    using LookKey = std::tuple<bool, bool, bool>;
    std::map<LookKey, std::shared_ptr<Mesh>> meshes;
    m_hidden.clear();
    for (const Seen& seen : m_seen) {
        MeshRenderer* renderer = seen.Renderer;
        if (!Mergeable(*renderer))
            continue;
        const Material& material = renderer->Material;
        auto& mesh = meshes[{material.Unlit, material.CastShadows, material.ReceiveShadows}];
        if (!mesh)
            mesh = std::make_shared<Mesh>();
        const Node& pose = renderer->GetNode();
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), pose.LocalPosition())
            * glm::mat4_cast(pose.LocalRotation()) * glm::scale(glm::mat4(1.0f), pose.LocalScale());
        AppendTransformed(*mesh, *renderer->Mesh, local, material.Colour);
        m_hidden.push_back(renderer);
    }
    if (m_hidden.size() < 2) {
        m_hidden.clear();
        return;
    }
    size_t used = 0;
    for (auto& [key, mesh] : meshes) {
        if (used == m_mergedRenderers.size())
            m_mergedRenderers.push_back(&Object().AddComponent<MeshRenderer>());
        MeshRenderer& merged = *m_mergedRenderers[used++];
        // Drawn only, never read: once on the GPU its vertices go.
        const std::shared_ptr<const Mesh> shown = mesh;
        Renderer::Current()->Keep(shown);
        ReleaseVertices(*mesh);
        merged.Mesh = shown;
        merged.Material = {};
        std::tie(merged.Material.Unlit, merged.Material.CastShadows, merged.Material.ReceiveShadows) = key;
        merged.SetEnabled(true);
    }
    for (; used < m_mergedRenderers.size(); ++used) {
        m_mergedRenderers[used]->SetEnabled(false);
        m_mergedRenderers[used]->Mesh.reset();
    }
    for (MeshRenderer* renderer : m_hidden)
        renderer->SetEnabled(false);
    m_keptBy = Renderer::Current();
    m_merged = true;
}

void StaticMeshGroup::Split()
{
    for (MeshRenderer* renderer : m_hidden)
        renderer->SetEnabled(true);
    m_hidden.clear();
    for (MeshRenderer* merged : m_mergedRenderers) {
        merged->SetEnabled(false);
        merged->Mesh.reset();
    }
    m_merged = false;
}

} // namespace platform
