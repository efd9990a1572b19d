#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

/// Spins its own object at a constant rate, for props that turn by themselves.
class RotateScript : public platform::Component {
public:
    glm::vec3 Speed{0.0f}; ///< degrees per fixed step about the node's own x, y and z axes

protected:
    void FixedUpdate() override;
};
