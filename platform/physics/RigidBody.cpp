#include "platform/physics/RigidBody.h"

#include <atomic>
#include <tuple>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Assert.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
std::atomic<std::uint64_t> g_made{0};

glm::vec3 ToGlm(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

btVector3 ToBullet(glm::vec3 v)
{
    return {v.x, v.y, v.z};
}
} // namespace

RigidBody::RigidBody() : m_order(++g_made) {}

RigidBody::~RigidBody()
{
    if (m_world)
        m_world->Leave(*this);
}

void RigidBody::OnEnable()
{
    if (!m_world)
        GetScene().Physics().Join(*this);
}

void RigidBody::OnDisable()
{
    // Out of the world at once, so nothing touches a body the player no longer sees.
    if (m_world)
        m_world->TakeOut(*this);
}

bool RigidBody::WantsWorld() const
{
    return IsActiveAndEnabled() && !Object().IsDestroyed();
}

btRigidBody* RigidBody::Live()
{
    if (!m_world && WantsWorld())
        GetScene().Physics().Join(*this);
    if (m_world)
        m_world->Sync();
    return m_body.get();
}

btRigidBody* RigidBody::Pushable()
{
    // A body out of the world ignores pushes, as a hidden die ignores a throw: it comes back at rest.
    btRigidBody* body = Live();
    if (!body)
        return nullptr;
    RH_ASSERT(Shape == BodyShape::Box, "a StaticBox pushed: only a Box moves, make it a Box");
    PullIfMoved();
    body->activate(true);
    return body;
}

glm::vec3 RigidBody::Velocity() const
{
    if (!m_body || !WantsWorld() || IsSleeping())
        return glm::vec3(0.0f);
    return ToGlm(m_body->getLinearVelocity());
}

void RigidBody::SetVelocity(glm::vec3 velocity)
{
    if (btRigidBody* body = Pushable())
        body->setLinearVelocity(ToBullet(velocity));
}

glm::vec3 RigidBody::AngularVelocity() const
{
    if (!m_body || !WantsWorld() || IsSleeping())
        return glm::vec3(0.0f);
    return ToGlm(m_body->getAngularVelocity());
}

void RigidBody::SetAngularVelocity(glm::vec3 velocity)
{
    if (btRigidBody* body = Pushable())
        body->setAngularVelocity(ToBullet(velocity));
}

void RigidBody::AddForce(glm::vec3 force)
{
    if (btRigidBody* body = Pushable())
        body->applyCentralForce(ToBullet(force));
}

void RigidBody::AddTorqueImpulse(glm::vec3 torque)
{
    // Pushable has taken the node's rotation, so the world inverse inertia is that of the pose.
    if (btRigidBody* body = Pushable())
        body->applyTorqueImpulse(ToBullet(torque));
}

void RigidBody::ResetToNode()
{
    btRigidBody* body = Live();
    if (!body)
        return; // out of the world: it starts from its node's pose when it comes back
    m_seenPosition = glm::vec3(1e30f);
    m_seenStamp = ~std::uint64_t(0);
    PullIfMoved();
    if (Shape != BodyShape::Box)
        return;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    body->clearForces();
    body->activate(true);
}

bool RigidBody::IsSleeping() const
{
    return m_body && WantsWorld() && m_body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::PullIfMoved()
{
    const Node& node = GetNode();
    const std::uint64_t stamp = node.PoseStamp();
    if (stamp == m_seenStamp)
        return;
    m_seenStamp = stamp;
    const glm::vec3 position = node.Position();
    const glm::quat rotation = node.Rotation();
    if (position == m_seenPosition && rotation == m_seenRotation)
        return;
    m_seenPosition = position;
    m_seenRotation = rotation;
    const btTransform pose(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
    // Not setWorldTransform: this one also turns the inertia to the new rotation.
    m_body->setCenterOfMassTransform(pose);
    if (Shape == BodyShape::Box)
        m_body->activate(true);
}

void RigidBody::PushToNode()
{
    const btTransform& pose = m_body->getWorldTransform();
    const btQuaternion rotation = pose.getRotation();
    Node& node = GetNode();
    // What the node reports, not what was written: a parent's transform may round it.
    std::tie(m_seenPosition, m_seenRotation)
        = node.PlaceInWorld(ToGlm(pose.getOrigin()), glm::quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
    m_seenStamp = node.PoseStamp();
}

} // namespace platform
