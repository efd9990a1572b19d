/*
 * Keeps the two end points of a line in world space, asserting that the index is 0 or 1 before it
 * is used on the array.
 */
#include "platform/effects/Line.h"

#include "platform/core/Assert.h"

namespace platform {

void Line::SetPosition(int index, glm::vec3 world)
{
    RH_ASSERT(index >= 0 && index < PositionCount, "Line::SetPosition: a line has end points 0 and 1 only");
    m_positions[static_cast<size_t>(index)] = world;
}

glm::vec3 Line::Position(int index) const
{
    RH_ASSERT(index >= 0 && index < PositionCount, "Line::Position: a line has end points 0 and 1 only");
    return m_positions[static_cast<size_t>(index)];
}

} // namespace platform
