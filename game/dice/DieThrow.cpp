#include "game/dice/DieThrow.h"

#include <glm/geometric.hpp>

#include "platform/core/Node.h"
#include "platform/physics/RigidBody.h"

namespace die_throw {

// 1e-5 squared, the tolerance within which two vectors count as equal.
constexpr float RestSpeedSquared = 9.99999944e-11f;

void PlaceAtStart(platform::RigidBody& die, const platform::Node& start)
{
    platform::Node& node = die.GetNode();
    node.SetPosition(start.Position());
    node.SetEulerAngles({0.0f, 0.0f, 0.0f});
    die.SetVelocity({0.0f, 0.0f, 0.0f});
    die.SetAngularVelocity({0.0f, 0.0f, 0.0f});
}

void Throw(platform::RigidBody& die, glm::vec3 torque, glm::vec3 startEuler, glm::vec3 force)
{
    // The body takes the node's new rotation before the impulse, whose effect depends on how the die is turned.
    die.GetNode().SetEulerAngles(startEuler);
    die.AddTorqueImpulse(torque);
    die.AddForce(force);
}

bool IsResting(const platform::RigidBody& die)
{
    const glm::vec3 velocity = die.Velocity();
    return glm::dot(velocity, velocity) < RestSpeedSquared;
}

} // namespace die_throw
