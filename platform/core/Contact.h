#pragma once

#include <glm/vec3.hpp>

namespace platform {

class SceneObject;

/// The start of a touch between two bodies, as told to each of them.
struct Contact {
    SceneObject* other = nullptr; ///< the object of the other body
    glm::vec3 point{0.0f};        ///< a world point of the touch
    float impulse = 0.0f;         ///< how hard the bodies met: the push between them in the first step, newton-seconds
};

} // namespace platform
