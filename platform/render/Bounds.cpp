/*
 * Bounds a mesh with a sphere, carries it into the world and tests it against the view's clip
 * planes, where doubtful cases count as visible.
 */
#include "platform/render/Bounds.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/render/Mesh.h"

namespace platform {

glm::vec4 SphereAround(const Mesh& mesh, glm::vec3& low, glm::vec3& high)
{
    if (mesh.Positions.empty())
        return glm::vec4(0.0f);
    low = mesh.Positions.front();
    high = low;
    for (const glm::vec3& p : mesh.Positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The box's middle, not the tightest centre: corners (0,0,0) and (2,2,0) give (1,1,0).
    const glm::vec3 centre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (const glm::vec3& p : mesh.Positions)
        radius = std::max(radius, glm::length(p - centre));
    return glm::vec4(centre, radius);
}

glm::vec4 InWorld(glm::vec4 sphere, const glm::mat4& model)
{
    // Column lengths are the axis scales: 1, 2 and 3 turn radius 2 into 6.
    const float scale = std::max(
        {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    return glm::vec4(glm::vec3(model * glm::vec4(glm::vec3(sphere), 1.0f)), sphere.w * scale);
}

bool InView(const glm::mat4& viewProjection, glm::vec4 sphere)
{
    // GLM indexes columns, so transposing makes m[i] a row; row 3 plus row 0 means -w <= x.
    const glm::mat4 m = glm::transpose(viewProjection);
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (const glm::vec4& plane : planes) {
        const float length = glm::length(glm::vec3(plane));
        // The planes aren't normalised, so the radius is scaled instead: length 2 and radius 3
        // reject below -6.
        if (glm::dot(glm::vec3(plane), glm::vec3(sphere)) + plane.w < -sphere.w * length)
            return false;
    }
    return true;
}

} // namespace platform
