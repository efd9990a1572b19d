/*
 * Bakes a prop's placement and colour into a shared mesh through a single matrix.
 */
#include "scenes/MergedMesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/Euler.h"
#include "platform/render/MeshMerge.h"

namespace scenes {

void AppendMesh(platform::Mesh& into, const platform::Mesh& part, glm::vec3 position, glm::vec4 colour,
    glm::vec3 eulerDegrees, glm::vec3 scale)
{
    // The product applies from right to left, so the position is neither scaled nor turned.
    const glm::mat4 transform = glm::translate(glm::mat4(1.0f), position)
        * glm::mat4_cast(platform::QuatFromEuler(eulerDegrees)) * glm::scale(glm::mat4(1.0f), scale);
    platform::AppendTransformed(into, part, transform, colour);
}

} // namespace scenes
