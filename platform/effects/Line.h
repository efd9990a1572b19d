#pragma once

#include <array>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

/// A straight line of two end points in the world, shown while the component is enabled and its
/// object is active; hide it with SetEnabled(false).
class Line : public Component {
public:
    float Width = 0.05f;    ///< world units across
    glm::vec4 Colour{1.0f}; ///< straight alpha

    /// The number of end points, always 2.
    static constexpr int PositionCount = 2;
    /// Sets end point `index` (0 or 1) to a world position.
    void SetPosition(int index, glm::vec3 world);
    /// End point `index` (0 or 1) in world units.
    glm::vec3 Position(int index) const;
    /// True while the line is drawn: the component is enabled and its object active in the hierarchy.
    bool IsShown() const { return IsActiveAndEnabled(); }

private:
    std::array<glm::vec3, PositionCount> m_positions{};
};

} // namespace platform
