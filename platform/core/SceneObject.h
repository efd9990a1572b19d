#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Node.h"

namespace platform {

class Component;
class Scene;

/// One object of a scene: a name, a tag, an active flag, a node and its components. The scene owns it;
/// make one with `Scene::CreateObject` and remove it with `Scene::Destroy`.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    /// The object's own flag, whatever its ancestors say.
    bool ActiveSelf() const { return m_activeSelf; }
    /// True only when this object and every ancestor are active.
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    /// Sets the own flag; components under an object that leaves the active hierarchy get OnDisable
    /// and lose their timed sequences, those that enter it again get OnEnable.
    void SetActive(bool active);
    /// True once `Scene::Destroy` was called on it or an ancestor; it goes at the end of the step.
    bool IsDestroyed() const { return m_destroyed; }

    Node& GetNode() { return m_node; }
    const Node& GetNode() const { return m_node; }
    Scene& GetScene() const { return *m_scene; }

    /// Creates a component of type T on this object; the object owns it. Its OnEnable and Start run
    /// at the start of the next frame stage that starts components, once it is active.
    template <class T, class... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    /// The first component of type T on this object, or null.
    template <class T> T* GetComponent() const
    {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

private:
    friend class Node;
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();

    Scene* m_scene;
    std::string m_name;
    std::string m_tag;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyed = false;
    bool m_destroyHandled = false; // OnDisable and OnDestroy delivered
    Node m_node;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace platform
