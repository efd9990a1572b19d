#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/random/Random.h"

/// On a camera that stands still: a short shake, as the blast of the attack gives, fading to rest.
class CameraShake : public platform::Component {
public:
    /// Shakes the camera for `seconds`, at first by up to `amplitude` world units, then less and less.
    void Shake(double seconds, float amplitude);

protected:
    void Update() override;

private:
    platform::SeededRandom m_random{7}; // its own, so a shake leaves the game's random stream alone
    glm::vec3 m_rest{0.0f};
    double m_seconds = 0;
    double m_left = 0;
    float m_amplitude = 0;
};
