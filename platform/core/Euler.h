#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

/// The rotation for Euler angles in degrees, applied as roll about z, then pitch about x, then yaw about y (R = Ry * Rx
/// * Rz).
glm::quat QuatFromEuler(glm::vec3 degrees);

/// The Euler angles in degrees of a rotation, in the same convention, each normalised into [0, 360).
glm::vec3 EulerFromQuat(glm::quat rotation);

/// An angle in degrees brought into [0, 360).
float NormalizeDegrees(float degrees);

} // namespace platform
