#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {

/// Sunlight shining along its node's forward (+z) axis, with a fill that lights every side. The renderer
/// uses the first one that is active and enabled.
class DirectionalLight : public Component {
public:
    glm::vec3 Colour{1.0f, 0.97f, 0.92f};
    /// Multiplies Colour for the direct light.
    float Intensity = 0.75f;
    /// Light that reaches every surface, also in shadow, so nothing turns black.
    glm::vec3 Ambient{0.42f, 0.45f, 0.52f};
    /// How much of the direct light a shadow takes away, in [0, 1]; soft scenes stay below 1.
    float ShadowStrength = 0.6f;

    /// The direction the light travels in the world, unit length.
    glm::vec3 Direction() const;
};

} // namespace platform
