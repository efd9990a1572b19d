/*
 * Keeps each node's local pose as the source and works world poses out on demand. Every change
 * gives the node a fresh number from one shared counter, and a cached world value holds while the
 * highest number between the node and its root equals the one stored with it. A move therefore
 * touches no children; they notice it at their next read. World setters convert through the parent
 * into local values, and every write to a local value must be followed by Moved.
 */
#include "platform/core/Node.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Assert.h"
#include "platform/core/Euler.h"
#include "platform/core/SceneObject.h"

namespace platform {

Node::Node(SceneObject& owner) : m_owner(&owner) {}

void Node::SetParent(Node* parent, KeepWorldPose keep)
{
    RH_ASSERT(parent != this, "Node::SetParent: a node cannot be its own parent");
    // A loop in the hierarchy would make every walk up to the root endless, so the new parent's
    // ancestors are checked first.
    for (Node* up = parent; up; up = up->m_parent)
        RH_ASSERT(up != this, "Node::SetParent: the new parent lies under this node; detach it first");

    // Read before detaching, since all three depend on the old parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    Detach();
    m_parent = parent;
    ++s_hierarchyChanges;
    // A root stamped 5 put under a parent stamped 4 would still find 5 as its latest number and
    // keep its old matrix; a fresh stamp prevents that.
    Moved();
    if (parent)
        parent->m_children.push_back(this);

    if (keep == KeepWorldPose::Yes) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // Divided axis by axis: a world scale of 2 under a parent scale of 4 leaves a local scale
        // of 0.5.
        m_localScale = worldScale / parentScale;
        Moved();
    }
    m_owner->RefreshActiveInHierarchy();
}

void Node::Detach()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    // The remaining siblings keep their order, but those after this node move down one index.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
    ++s_hierarchyChanges;
    Moved();
}

Node& Node::Child(int index) const
{
    RH_ASSERT(index >= 0 && index < ChildCount(), "Node::Child: index out of range; check ChildCount first");
    return *m_children[static_cast<size_t>(index)];
}

int Node::SiblingIndex() const
{
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

glm::vec3 Node::LocalEulerAngles() const
{
    return EulerFromQuat(m_localRotation);
}

void Node::SetLocalEulerAngles(glm::vec3 degrees)
{
    m_localRotation = QuatFromEuler(degrees);
    Moved();
}

std::uint64_t Node::ChainMovedAt() const
{
    // With this node stamped 5, its parent 9 and its grandparent 7, the result is 9.
    std::uint64_t latest = m_movedAt;
    for (const Node* up = m_parent; up; up = up->m_parent)
        latest = std::max(latest, up->m_movedAt);
    return latest;
}

glm::mat4 Node::LocalToWorld() const
{
    const std::uint64_t movedAt = ChainMovedAt();
    if (m_worldAt == movedAt)
        return m_world;
    // Read from right to left: a point is scaled, then rotated, then moved.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation)
        * glm::scale(glm::mat4(1.0f), m_localScale);
    // The parent refreshes its own cache on the way, so siblings read next reuse its matrix.
    m_world = m_parent ? m_parent->LocalToWorld() * local : local;
    m_worldAt = movedAt;
    return m_world;
}

const glm::mat4& Node::WorldToLocal() const
{
    const std::uint64_t movedAt = ChainMovedAt();
    if (m_worldInverseAt != movedAt) {
        // Needs a nonzero scale on every axis up to the root, as a flattened space has no inverse.
        m_worldInverse = glm::inverse(LocalToWorld());
        m_worldInverseAt = movedAt;
    }
    return m_worldInverse;
}

glm::vec3 Node::Position() const
{
    // The node's own rotation and scale do not shift its origin, so the parent's matrix is enough.
    return m_parent ? glm::vec3(m_parent->LocalToWorld() * glm::vec4(m_localPosition, 1.0f)) : m_localPosition;
}

void Node::SetPosition(glm::vec3 position)
{
    m_localPosition
        = m_parent ? glm::vec3(m_parent->WorldToLocal() * glm::vec4(position, 1.0f)) : position;
    Moved();
}

glm::quat Node::Rotation() const
{
    if (!m_parent)
        return m_localRotation;
    const std::uint64_t movedAt = ChainMovedAt();
    if (m_rotationAt != movedAt) {
        m_rotation = m_parent->Rotation() * m_localRotation;
        m_rotationAt = movedAt;
    }
    return m_rotation;
}

void Node::SetRotation(glm::quat rotation)
{
    // World rotation is parent times local, so the parent's inverse goes on the left; normalising
    // keeps rounding from building up.
    m_localRotation = glm::normalize(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
    Moved();
}

std::pair<glm::vec3, glm::quat> Node::PlaceInWorld(glm::vec3 position, glm::quat rotation)
{
    if (!m_parent) {
        m_localPosition = position;
        m_localRotation = glm::normalize(rotation);
        Moved();
        return {m_localPosition, m_localRotation};
    }
    // The same sums as SetPosition, SetRotation, Position and Rotation, so the pose is the same to the bit.
    const glm::quat parentRotation = m_parent->Rotation();
    m_localPosition = glm::vec3(m_parent->WorldToLocal() * glm::vec4(position, 1.0f));
    m_localRotation = glm::normalize(glm::inverse(parentRotation) * rotation);
    Moved();
    m_rotation = parentRotation * m_localRotation;
    // Moved has just drawn the newest number of all, so it is the chain's latest and no walk up is
    // needed.
    m_rotationAt = m_movedAt;
    return {glm::vec3(m_parent->LocalToWorld() * glm::vec4(m_localPosition, 1.0f)), m_rotation};
}

glm::vec3 Node::EulerAngles() const
{
    return EulerFromQuat(Rotation());
}

void Node::SetEulerAngles(glm::vec3 degrees)
{
    SetRotation(QuatFromEuler(degrees));
}

glm::vec3 Node::LossyScale() const
{
    return m_parent ? m_parent->LossyScale() * m_localScale : m_localScale;
}

glm::vec3 Node::Forward() const
{
    return glm::normalize(Rotation() * glm::vec3(0, 0, 1));
}
glm::vec3 Node::Right() const
{
    return glm::normalize(Rotation() * glm::vec3(1, 0, 0));
}
glm::vec3 Node::Up() const
{
    return glm::normalize(Rotation() * glm::vec3(0, 1, 0));
}

void Node::LookAt(glm::vec3 target, glm::vec3 worldUp)
{
    const glm::vec3 forward = target - Position();
    if (glm::length(forward) < 1e-6f)
        return;
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 up = worldUp;
    // An up hint parallel to the view gives no sideways axis. Looking straight up, with f.y at 1,
    // switches to +z; a level view switches to +y.
    if (glm::length(glm::cross(f, up)) < 1e-6f)
        up = std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    // quatLookAtLH builds a rotation whose +z looks along f, matching our forward axis.
    SetRotation(glm::quatLookAtLH(f, up));
}

void Node::Rotate(glm::vec3 degrees, Space space)
{
    const glm::quat delta = QuatFromEuler(degrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the node's own axes; the world case below
        // multiplies on the left.
        m_localRotation = glm::normalize(m_localRotation * delta);
        Moved();
    } else {
        SetRotation(delta * Rotation());
    }
}

void Node::Translate(glm::vec3 offset, Space space)
{
    // The offset is turned but not scaled: (0, 0, 2) on a node yawed by 90 degrees moves it 2
    // world units along +x.
    SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

} // namespace platform
