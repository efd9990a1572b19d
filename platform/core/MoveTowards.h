#pragma once

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace platform {

/// One step from `position` toward `target`: at most `maxStep` world units along the straight line,
/// landing exactly on the target when it is no farther than that.
inline glm::vec3 MoveTowards(glm::vec3 position, glm::vec3 target, float maxStep)
{
    const glm::vec3 way = target - position;
    const float squared = glm::dot(way, way);
    if (squared == 0.0f || (maxStep >= 0.0f && squared <= maxStep * maxStep))
        return target;
    return position + way / std::sqrt(squared) * maxStep;
}

} // namespace platform
