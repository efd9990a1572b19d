#pragma once

#include <glm/vec2.hpp>

namespace platform {

/// An axis-aligned rectangle of the interface: top left corner and size, in reference pixels, y down.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    /// The top left corner.
    glm::vec2 Min() const { return {x, y}; }
    /// The bottom right corner.
    glm::vec2 Max() const { return {x + width, y + height}; }
    /// The middle of the rectangle.
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// True when `point` lies inside; the left and top edges belong to the rect, the right and bottom do not,
    /// so two rects that share an edge never both claim a point.
    bool Contains(glm::vec2 point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace platform
