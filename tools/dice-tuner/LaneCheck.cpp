#include "tools/dice-tuner/LaneCheck.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace dice_tuner {

bool DiceOverlap(const Pose& a, const Pose& b, float margin)
{
    // Two boxes are apart when some axis separates them: a face normal of either, or a cross product
    // of an edge of each.
    const float half = scenes::dice_arena::DieSize / 2 + margin;
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const glm::vec3 between = b.position - a.position;
    auto separates = [&](glm::vec3 axis) {
        const float length = glm::length(axis);
        if (length < 1e-6f)
            return false; // parallel edges: the face normals already cover this direction
        axis /= length;
        float reach = 0.0f;
        for (int i = 0; i < 3; ++i)
            reach += half * (std::abs(glm::dot(axesA[i], axis)) + std::abs(glm::dot(axesB[i], axis)));
        return std::abs(glm::dot(between, axis)) > reach;
    };
    for (int i = 0; i < 3; ++i)
        if (separates(axesA[i]) || separates(axesB[i]))
            return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(axesA[i], axesB[j])))
                return false;
    return true;
}

bool PathsMeet(const DieRun& a, const DieRun& b, float margin)
{
    if (a.path.empty() || b.path.empty())
        return false;
    const size_t steps = std::max(a.path.size(), b.path.size());
    for (size_t s = 0; s < steps; ++s)
        if (DiceOverlap(a.path[std::min(s, a.path.size() - 1)], b.path[std::min(s, b.path.size() - 1)], margin))
            return true;
    return false;
}

} // namespace dice_tuner
