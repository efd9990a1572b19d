#include "platform/core/Euler.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

namespace platform {

glm::quat QuatFromEuler(glm::vec3 degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat yaw = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat roll = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return yaw * pitch * roll;
}

float NormalizeDegrees(float degrees)
{
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f)
        a += 360.0f;
    // fmod of a tiny negative angle rounds back up to exactly 360.
    if (a >= 360.0f)
        a = 0.0f;
    return a;
}

glm::vec3 EulerFromQuat(glm::quat rotation)
{
    // glm matrices are column-major: m[column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&m](int row, int column) { return m[column][row]; };

    // For R = Ry * Rx * Rz the element (1, 2) is -sin(pitch).
    const float sinPitch = glm::clamp(-at(1, 2), -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(at(0, 2), at(2, 2));
        roll = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: roll and yaw turn about the same axis, so give it all to yaw.
        yaw = std::atan2(-at(2, 0), at(0, 0));
    }
    return {NormalizeDegrees(glm::degrees(pitch)), NormalizeDegrees(glm::degrees(yaw)),
        NormalizeDegrees(glm::degrees(roll))};
}

} // namespace platform
