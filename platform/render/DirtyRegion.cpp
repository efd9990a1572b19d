#include "platform/render/DirtyRegion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/vec4.hpp>

namespace platform {

namespace {

// Past this share of the view, one pass over all of it costs less than the passes of its pieces.
constexpr double WholeShare = 0.6;

} // namespace

PixelRect PixelRect::Union(const PixelRect& o) const
{
    if (Empty())
        return o;
    if (o.Empty())
        return *this;
    return {std::min(X0, o.X0), std::min(Y0, o.Y0), std::max(X1, o.X1), std::max(Y1, o.Y1)};
}

PixelRect PixelRect::Clamped(glm::ivec2 size) const
{
    return {std::clamp(X0, 0, size.x), std::clamp(Y0, 0, size.y), std::clamp(X1, 0, size.x), std::clamp(Y1, 0, size.y)};
}

PixelRect ScreenRectOf(const glm::mat4& viewProjection, std::span<const glm::vec3> corners, glm::ivec2 size)
{
    const PixelRect whole{0, 0, size.x, size.y};
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : corners) {
        const glm::vec4 clip = viewProjection * glm::vec4(corner, 1.0f);
        // Behind the eye a point's projection turns over; the shape's pixels are then not worth bounding.
        if (clip.w <= 1e-4f)
            return whole;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    if (corners.empty())
        return {};
    const glm::vec2 pixels(size);
    low = glm::max((low * 0.5f + 0.5f) * pixels, glm::vec2(-1.0f));
    high = glm::min((high * 0.5f + 0.5f) * pixels, pixels + 1.0f);
    // A pixel more each way for rounding and the rasteriser's rules on edges.
    return PixelRect{static_cast<int>(std::floor(low.x)) - 1, static_cast<int>(std::floor(low.y)) - 1,
        static_cast<int>(std::ceil(high.x)) + 1, static_cast<int>(std::ceil(high.y)) + 1}
        .Clamped(size);
}

std::array<glm::vec3, 8> BoxCorners(glm::vec3 low, glm::vec3 high)
{
    std::array<glm::vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = glm::vec3(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
    return corners;
}

void DirtyRegion::Add(PixelRect rect)
{
    rect = rect.Clamped(m_size);
    if (m_whole || rect.Empty())
        return;
    // Whatever the new rectangle meets is taken into it, until it meets nothing more, so the rectangles
    // never overlap and no pixel is drawn twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = m_rects.begin(); it != m_rects.end(); ++it)
            if (it->Overlaps(rect)) {
                rect = rect.Union(*it);
                m_rects.erase(it);
                merged = true;
                break;
            }
    }
    m_rects.push_back(rect);
    // Too many: the two whose union wastes the fewest pixels become one, and that one may meet others.
    while (static_cast<int>(m_rects.size()) > MaxRects) {
        std::size_t bestA = 0, bestB = 1;
        long long bestWaste = std::numeric_limits<long long>::max();
        for (std::size_t a = 0; a < m_rects.size(); ++a)
            for (std::size_t b = a + 1; b < m_rects.size(); ++b) {
                const long long waste = m_rects[a].Union(m_rects[b]).Area() - m_rects[a].Area() - m_rects[b].Area();
                if (waste < bestWaste) {
                    bestWaste = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        const PixelRect joined = m_rects[bestA].Union(m_rects[bestB]);
        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(bestB));
        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(bestA));
        Add(joined);
    }
    if (static_cast<double>(Area()) > WholeShare * static_cast<double>(m_size.x) * m_size.y)
        AddAll();
}

void DirtyRegion::AddAll()
{
    m_whole = true;
    m_rects.clear();
}

std::vector<PixelRect> DirtyRegion::Rects() const
{
    if (m_whole)
        return {PixelRect{0, 0, m_size.x, m_size.y}};
    return m_rects;
}

long long DirtyRegion::Area() const
{
    if (m_whole)
        return static_cast<long long>(m_size.x) * m_size.y;
    long long area = 0;
    for (const PixelRect& rect : m_rects)
        area += rect.Area();
    return area;
}

} // namespace platform
