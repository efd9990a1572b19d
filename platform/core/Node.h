#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class SceneObject;

/// Whether a node that changes parent keeps where it stands in the world or its local pose.
enum class KeepWorldPose { Yes, No };

/// Whether a relative rotation or move is meant in the node's own axes or in the world's.
enum class Space { Self, World };

/// The transform of one scene object and its place in the hierarchy: local position, rotation and
/// scale relative to the parent, with world accessors. As seen on screen +x is right, +y up and +z
/// forward, away from a viewer looking along it (the renderer draws the world left-handed).
class Node {
public:
    explicit Node(SceneObject& owner);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// The scene object this node belongs to.
    SceneObject& Object() const { return *m_owner; }

    /// The parent node, or null at the root of the scene.
    Node* Parent() const { return m_parent; }
    /// Moves this node under `parent` (null for the root), appended as the last child.
    void SetParent(Node* parent, KeepWorldPose keep = KeepWorldPose::Yes);
    /// A number that grows whenever any node changes parent; what a cache learnt about ancestors holds while it
    /// stays the same.
    static std::uint64_t HierarchyChanges() { return s_hierarchyChanges; }
    /// The number of direct children.
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// The child at `index`, in the order children were attached; the index must be in range.
    Node& Child(int index) const;
    /// This node's index among its parent's children (0 at the root).
    int SiblingIndex() const;

    glm::vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(glm::vec3 position)
    {
        m_localPosition = position;
        Moved();
    }
    glm::quat LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(glm::quat rotation)
    {
        m_localRotation = glm::normalize(rotation);
        Moved();
    }
    glm::vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(glm::vec3 scale)
    {
        m_localScale = scale;
        Moved();
    }

    /// Local Euler angles in degrees (roll z, then pitch x, then yaw y), read back in [0, 360).
    glm::vec3 LocalEulerAngles() const;
    /// Sets the local rotation from Euler angles in degrees.
    void SetLocalEulerAngles(glm::vec3 degrees);

    /// Position in world units.
    glm::vec3 Position() const;
    /// Moves the node so that its world position is `position`.
    void SetPosition(glm::vec3 position);
    /// Rotation in the world.
    glm::quat Rotation() const;
    /// Turns the node so that its world rotation is `rotation`.
    void SetRotation(glm::quat rotation);
    /// Places the node at world `position` turned to world `rotation`, as SetPosition then SetRotation
    /// do, and returns the world pose it reports then (a parent's transform may round it), working out
    /// the parent's pose once for all of it: a physics body writes its pose back like this at every step.
    std::pair<glm::vec3, glm::quat> PlaceInWorld(glm::vec3 position, glm::quat rotation);
    /// World Euler angles in degrees, read back in [0, 360).
    glm::vec3 EulerAngles() const;
    /// Sets the world rotation from Euler angles in degrees.
    void SetEulerAngles(glm::vec3 degrees);
    /// The product of the scales of this node and its ancestors (exact without rotated non-uniform scale).
    glm::vec3 LossyScale() const;

    /// A number that changes whenever this node or an ancestor moves or changes parent: while it stays the
    /// same, so does the node's world pose.
    std::uint64_t PoseStamp() const { return ChainMovedAt(); }

    /// The matrix from this node's space to the world.
    glm::mat4 LocalToWorld() const;
    /// The node's own axes in the world, each of unit length.
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    /// Turns the node so that its forward axis points at `target` (world), with `worldUp` as the up hint.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));
    /// Rotates by Euler angles in degrees, about the node's own axes or the world's.
    void Rotate(glm::vec3 degrees, Space space = Space::Self);
    /// Moves by `offset`, in the node's own axes or the world's.
    void Translate(glm::vec3 offset, Space space = Space::Self);

private:
    void Detach();
    // A change of this node's own pose or parent; what was worked out for it or for any node under it
    // from an earlier pose no longer holds.
    void Moved() { m_movedAt = ++s_poseChanges; }
    // The latest change of this node or of an ancestor: world poses worked out since then still hold.
    std::uint64_t ChainMovedAt() const;
    // The inverse of LocalToWorld, kept as that is: placing a die in the world asks its tray's at every step.
    const glm::mat4& WorldToLocal() const;
    static inline std::uint64_t s_poseChanges = 0;
    static inline std::uint64_t s_hierarchyChanges = 0;

    SceneObject* m_owner;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    std::uint64_t m_movedAt = 0;
    // LocalToWorld and Rotation as last worked out, good while neither this node nor an ancestor has moved
    // since: a die's world pose is read many times a step, each reading otherwise a walk up the hierarchy
    // with a product at every level, and the dice move while most of the scene stands still.
    mutable glm::mat4 m_world{1.0f};
    mutable std::uint64_t m_worldAt = ~std::uint64_t(0);
    mutable glm::quat m_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable std::uint64_t m_rotationAt = ~std::uint64_t(0);
    mutable glm::mat4 m_worldInverse{1.0f};
    mutable std::uint64_t m_worldInverseAt = ~std::uint64_t(0);
};

} // namespace platform
