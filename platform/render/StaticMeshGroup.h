#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

class MeshRenderer;
class Renderer;
class SceneObject;
struct Mesh;

/// Draws the meshes of its object's children as one mesh per look (the material without its colour,
/// which goes into the vertices) once every child is shown and has stood still for a few frames: a
/// finished group of a house, whose objects never move again, then costs a call or two instead of one
/// per object. Opaque children without pictures take part; the others are drawn as they are. When a
/// child moves, changes colour, is hidden or gets another mesh, the children are drawn one by one again
/// until they hold still once more.
class StaticMeshGroup : public Component {
public:
    /// Frames that every child must keep its pose and look before the group is merged.
    static constexpr int StillFrames = 3;

    /// True while the children are drawn as the merged meshes.
    bool Merged() const { return m_merged; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    // What the group was made of when last looked at: a change to any of it ends the merge.
    struct Seen {
        MeshRenderer* Renderer = nullptr;
        const Mesh* Shape = nullptr;
        glm::vec3 Position{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 Scale{1.0f};
        glm::vec4 Colour{1.0f};
        bool operator==(const Seen&) const = default;
    };
    // Notes what the children are now; true when every child is shown with its renderer and all is as
    // it was at the last look.
    bool Look();
    void Merge();
    void Split();

    struct Child {
        const SceneObject* Object = nullptr;
        MeshRenderer* Renderer = nullptr; // its first, or null
    };
    std::vector<Child> m_children; // by child index
    std::vector<Seen> m_seen;
    int m_stillFor = 0;
    bool m_merged = false;
    const Renderer* m_keptBy = nullptr; // the renderer that holds the merged meshes
    std::vector<MeshRenderer*> m_mergedRenderers; // on this object, one per look
    std::vector<MeshRenderer*> m_hidden;          // the children's renderers switched off while merged
};

} // namespace platform
