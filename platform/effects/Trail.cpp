#include "platform/effects/Trail.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace platform {

void Trail::Clear()
{
    m_points.clear();
    m_hasHead = false;
}

void Trail::OnEnable()
{
    // A node shown again may stand anywhere; a ribbon from where it was hidden would cross the screen.
    Clear();
}

void Trail::Update()
{
    Advance(GetScene().DeltaTime());
}

void Trail::Advance(double seconds)
{
    if (m_hasHead) {
        m_points.pop_back();
        m_hasHead = false;
    }

    const float step = static_cast<float>(seconds);
    for (TrailPoint& point : m_points)
        point.Age += step;
    // Points are recorded in order, so the expired ones are all at the front.
    const auto firstLive
        = std::find_if(m_points.begin(), m_points.end(), [this](const TrailPoint& point) { return point.Age < Time; });
    m_points.erase(m_points.begin(), firstLive);

    if (Emitting) {
        const glm::vec3 here = GetNode().Position();
        if (m_points.empty() || glm::distance(m_points.back().Position, here) >= MinVertexDistance) {
            m_points.push_back(TrailPoint{here, 0.0f, 0.0f, StartColour});
        } else if (m_points.back().Position != here) {
            // Between recorded points the ribbon still reaches the node itself.
            m_points.push_back(TrailPoint{here, 0.0f, 0.0f, StartColour});
            m_hasHead = true;
        }
    }

    m_looksDue = !m_points.empty();
}

void Trail::WorkOutLooks() const
{
    for (TrailPoint& point : m_points) {
        const float t = Time > 0.0f ? std::clamp(point.Age / Time, 0.0f, 1.0f) : 1.0f;
        point.Width = StartWidth + (EndWidth - StartWidth) * t;
        point.Colour = StartColour + (EndColour - StartColour) * t;
    }
    m_looksDue = false;
}

} // namespace platform
