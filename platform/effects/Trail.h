#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

/// One recorded point of a trail's ribbon, as the renderer reads it.
struct TrailPoint {
    glm::vec3 Position{0.0f}; ///< world units
    float Age = 0.0f;         ///< seconds since it was recorded
    float Width = 0.0f;       ///< world units across the ribbon here
    glm::vec4 Colour{1.0f};   ///< straight alpha
};

/// A ribbon left behind a moving node, such as a thrown die: it records world points as the node
/// moves and lets each fade out after its lifetime.
class Trail : public Component {
public:
    float MinVertexDistance = 0.1f;              ///< world units the node must move before a new point
    float Time = 0.5f;                           ///< seconds a point lives
    float StartWidth = 0.2f;                     ///< width at the newest point
    float EndWidth = 0.0f;                       ///< width at a point about to vanish
    glm::vec4 StartColour{1.0f};                 ///< colour at the newest point
    glm::vec4 EndColour{1.0f, 1.0f, 1.0f, 0.0f}; ///< colour at a point about to vanish
    bool Emitting = true;                        ///< record new points; old ones still age out when off

    /// Removes every point, so a node moved far away starts a fresh ribbon.
    void Clear();
    /// The points from oldest to newest; the last follows the node's position at the last update.
    const std::vector<TrailPoint>& Points() const
    {
        if (m_looksDue)
            WorkOutLooks();
        return m_points;
    }

    /// Ages the points by `seconds` and records the node's world position; Update calls it each frame.
    void Advance(double seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Each point's width and colour from its age: worked out when the ribbon is read, since a frame that
    // is not drawn (a headless run) reads none of them.
    void WorkOutLooks() const;

    mutable std::vector<TrailPoint> m_points;
    mutable bool m_looksDue = false; // the widths and colours lag behind the ages
    bool m_hasHead = false;          // the last point follows the node between recorded points
};

} // namespace platform
