#pragma once

#include <glm/vec4.hpp>

namespace platform {

/// A component whose look has one colour with alpha that animations and fades may set: an image, a
/// label, a mesh's material.
class ColourTarget {
public:
    virtual ~ColourTarget() = default;
    /// The colour now shown, straight alpha, each channel in [0, 1].
    virtual glm::vec4 Colour() const = 0;
    /// Sets the colour shown.
    virtual void SetColour(glm::vec4 colour) = 0;
};

} // namespace platform
