#pragma once

#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

class btCollisionShape;
class btRigidBody;

namespace platform {

class PhysicsWorld;

/// What a rigid body is: a dynamic box, or a fixed box (floor, walls).
enum class BodyShape { Box, StaticBox };

/// One Bullet body on a scene object, simulated by its scene's PhysicsWorld at the fixed step.
///
/// Who moves what: the game places a body by moving its node; the body takes the node's world pose
/// when ResetToNode is called, when the world is rebuilt, and before any call below or physics step
/// that follows a move of the node. After each physics step the body writes its simulated world pose
/// (position and rotation, never scale) back to the node. So a controller that sets a die's rotation
/// and then gives it an impulse throws the die from that rotation.
///
/// The settings are read when the Bullet body is made: when the body first enters the world (its
/// object active and the component enabled), when it enters it again, and at each PhysicsWorld::Rebuild.
/// A body whose object is inactive, or whose component is disabled, is out of the world: it does not
/// move, touches nothing, reports zero velocities, is not asleep and ignores velocities, forces and
/// impulses given to it; when it comes back it starts again from its node's pose at rest.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    BodyShape Shape = BodyShape::Box;
    glm::vec3 HalfExtents{0.5f}; ///< world units; the node's scale is ignored
    float Mass = 1.0f;           ///< kilograms; ignored for StaticBox
    float Friction = 0.6f, Restitution = 0.1f, LinearDamping = 0.3f, AngularDamping = 0.3f;
    float SleepLinear = 0.5f, SleepAngular = 0.8f; ///< units/s and rad/s below which the body may fall asleep
    /// False: a Box that passes through every other Box and touches only static boxes, so the dice of one
    /// roll cannot knock each other off their staged throws. A StaticBox always touches every Box.
    bool CollidesWithDynamic = true;

    /// Linear velocity in world units a second; exactly zero while asleep or out of the world.
    glm::vec3 Velocity() const;
    /// Sets the linear velocity in world units a second and wakes the body.
    void SetVelocity(glm::vec3 velocity);
    /// Angular velocity in radians a second about world axes; exactly zero while asleep or out of the world.
    glm::vec3 AngularVelocity() const;
    /// Sets the angular velocity in radians a second about world axes and wakes the body.
    void SetAngularVelocity(glm::vec3 velocity);
    /// Pushes with `force` (newtons, world axes) through the centre over the next fixed step only; calls
    /// made between two steps add up, so call it once a step (from FixedUpdate) for a steady push.
    void AddForce(glm::vec3 force);
    /// Changes the angular momentum at once by `torque` (N m s, world axes), using the inertia at the
    /// node's current rotation, and wakes the body.
    void AddTorqueImpulse(glm::vec3 torque);
    /// Takes the node's world pose now, with zero velocities and awake.
    void ResetToNode();
    /// True once Bullet has put the body to sleep; asleep, both velocities are exactly zero.
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Joins the scene's world if not yet and brings the world up to date; the body, or null while out.
    btRigidBody* Live();
    // The body of a dynamic box in the world, for the calls that push it; null while out of the world.
    btRigidBody* Pushable();
    // Moves the Bullet body to the node's pose if the node was moved since the body last saw it.
    void PullIfMoved();
    // Writes the simulated pose to the node.
    void PushToNode();
    bool WantsWorld() const;

    std::uint64_t m_order;           // creation order: the world adds bodies in it
    PhysicsWorld* m_world = nullptr; // the scene's world, once joined
    // Made and dropped by the world: null while out of it.
    std::unique_ptr<btCollisionShape> m_shape;
    std::unique_ptr<btRigidBody> m_body;
    int m_group = 0, m_mask = 0;    // Bullet collision filter, fixed when the body is made
    glm::vec3 m_seenPosition{0.0f}; // the node pose the body last took or wrote
    glm::quat m_seenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The node's pose stamp when the body last took or wrote that pose: a step asks every body whether
    // its node moved, and most nodes (the tray's walls, the dice between steps) did not.
    std::uint64_t m_seenStamp = ~std::uint64_t(0);
};

} // namespace platform
