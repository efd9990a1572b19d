#pragma once

#include <glm/vec3.hpp>

namespace platform {
class Node;
class RigidBody;
} // namespace platform

/// The moves of one die that a roll is made of, shared by the game, the dice tuner and the tests so
/// that a variant tuned in one lands the same way in the others.
namespace die_throw {

/// Puts the die back at `start` with the rotation (0, 0, 0), standing still, as a roll does first.
void PlaceAtStart(platform::RigidBody& die, const platform::Node& start);

/// Throws the die: turns it to `startEuler` (degrees), changes its angular momentum by `torque`
/// (N m s) and pushes it with `force` (newtons) over the next fixed step.
void Throw(platform::RigidBody& die, glm::vec3 torque, glm::vec3 startEuler, glm::vec3 force);

/// Whether the die rests: its linear velocity is zero within the tolerance of vector equality. A die
/// that still turns in place rests.
bool IsResting(const platform::RigidBody& die);

} // namespace die_throw
