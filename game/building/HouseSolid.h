#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/building/HouseData.h"

/// One house object as the checker of houses sees it: its true shape (a cone, a prism or a sphere fills
/// less than its box) placed and turned in the house's frame, in world units.
class HouseSolid {
public:
    /// The solid of `object`, its points sampled about every 0.2 units (fewer on very large objects).
    explicit HouseSolid(const HouseObject& object);

    /// How deep `point` (house frame) lies inside the shape: its distance to the nearest face inside, and
    /// about minus its distance to the shape outside.
    float Depth(glm::vec3 point) const;

    /// Points of the shape in the house frame: its corners and rims, and a grid through its inside.
    const std::vector<glm::vec3>& Samples() const { return m_samples; }

    /// The deepest any point of `other` lies inside this solid or any of this solid's points inside
    /// `other`; below 0 when they are apart (about minus the gap). Only points within `reach` of both
    /// bounding boxes count, so objects further apart than that read as -reach or lower.
    float DeepestWith(const HouseSolid& other, float reach) const;

    glm::vec3 Min{0.0f}; ///< the lowest corner of its bounding box, house frame
    glm::vec3 Max{0.0f}; ///< the highest corner of its bounding box, house frame
    float Thinnest = 0.0f;   ///< its smallest side, world units
    float Middle = 0.0f;     ///< its middle side, world units
    glm::vec3 ThinAxis{0.0f}; ///< the direction of its smallest side in the house frame
    glm::vec3 Centre{0.0f};   ///< its position, house frame

private:
    float LocalDepth(glm::vec3 local) const;
    void Sample();

    HouseShape m_shape;
    glm::vec3 m_half;
    glm::quat m_turn;
    std::vector<glm::vec3> m_samples;
};
