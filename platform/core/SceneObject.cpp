/*
 * Keeps each object's cached hierarchy activity in step with its own flag and its parent's, and
 * passes renames, activity changes and new components on to the scene.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace platform {

SceneObject::SceneObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)), m_node(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetName(std::string name)
{
    m_name = std::move(name);
    // The scene's name index keys are views into m_name, so a rename must drop the index.
    m_scene->NamesChanged();
}

void SceneObject::SetActive(bool active)
{
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy()
{
    const Node* parent = m_node.Parent();
    const bool now = m_activeSelf && (!parent || parent->Object().m_activeInHierarchy);
    // Descendants read only this cached result, so an unchanged value ends the walk: switching on
    // a child of an inactive parent stops here.
    if (now == m_activeInHierarchy)
        return;
    m_activeInHierarchy = now;
    for (const auto& component : m_components) {
        m_scene->ActivityChanged(*component);
        component->RefreshLive();
    }
    for (int i = 0; i < m_node.ChildCount(); ++i)
        m_node.Child(i).Object().RefreshActiveInHierarchy();
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    RH_ASSERT(!m_destroyed, "AddComponent on a destroyed object: create a new object instead");
    component->m_object = this;
    Component* raw = component.get();
    m_components.push_back(std::move(component));
    m_scene->Register(*raw);
}

} // namespace platform
