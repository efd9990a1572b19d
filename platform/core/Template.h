#pragma once

#include <functional>
#include <utility>

namespace platform {

class Scene;
class SceneObject;

/// A factory for an object tree: "a copy of a template" builds a fresh tree into a scene.
class Template {
public:
    using Builder = std::function<SceneObject&(Scene& scene, SceneObject* parent)>;

    Template() = default;
    explicit Template(Builder builder) : m_builder(std::move(builder)) {}

    /// True when the template has a builder.
    explicit operator bool() const { return static_cast<bool>(m_builder); }
    /// Builds a new copy into `scene`, under `parent` when one is given, and returns its root.
    SceneObject& Instantiate(Scene& scene, SceneObject* parent = nullptr) const { return m_builder(scene, parent); }

private:
    Builder m_builder;
};

} // namespace platform
