#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

/// A rectangle of pixels or texels from the bottom left, as GL counts them; X1 and Y1 lie past its last.
struct PixelRect {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;

    bool Empty() const { return X1 <= X0 || Y1 <= Y0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(X1 - X0) * (Y1 - Y0); }
    PixelRect Union(const PixelRect& o) const;
    PixelRect Intersection(const PixelRect& o) const
    {
        return {std::max(X0, o.X0), std::max(Y0, o.Y0), std::min(X1, o.X1), std::min(Y1, o.Y1)};
    }
    PixelRect Clamped(glm::ivec2 size) const;
    PixelRect Grown(int by) const { return {X0 - by, Y0 - by, X1 + by, Y1 + by}; }
    bool Overlaps(const PixelRect& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
    bool operator==(const PixelRect&) const = default;
};

/// The pixels of a view of `size` that the convex hull of `corners` (world points) can cover through
/// `viewProjection`, with a pixel to spare; the whole view when a corner lies at or behind the eye.
PixelRect ScreenRectOf(const glm::mat4& viewProjection, std::span<const glm::vec3> corners, glm::ivec2 size);

/// The eight corners of the box from `low` to `high`: corner i takes its x from `high` where bit 0 of i is
/// set, its y where bit 1 is, its z where bit 2 is.
std::array<glm::vec3, 8> BoxCorners(glm::vec3 low, glm::vec3 high);

/// The part of a view that must be drawn again: a few rectangles, merged as they are added, or all of it.
class DirtyRegion {
public:
    /// More rectangles than this are merged into their neighbours: each one costs its own pass.
    static constexpr int MaxRects = 4;

    explicit DirtyRegion(glm::ivec2 size) : m_size(size) {}

    /// Adds `rect`, cut to the view; an empty one adds nothing.
    void Add(PixelRect rect);
    /// Makes the whole view dirty.
    void AddAll();
    bool Whole() const { return m_whole; }
    bool Empty() const { return !m_whole && m_rects.empty(); }
    /// The rectangles to draw, which do not overlap one another; the whole view when Whole.
    std::vector<PixelRect> Rects() const;
    /// The pixels covered, counting the whole view when Whole.
    long long Area() const;

private:
    glm::ivec2 m_size;
    bool m_whole = false;
    std::vector<PixelRect> m_rects;
};

} // namespace platform
