/*
 * Turns a camera's node pose and lens fields into matrices, maps between world points and pixels,
 * and picks the camera that draws a scene. WorldToScreenPoint goes through both matrices, while
 * ScreenPointToRay builds its ray straight from the field of view, so the two must keep the same
 * aspect and the same downward y. No result is cached.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

float Aspect(glm::ivec2 size)
{
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
}

} // namespace

glm::mat4 Camera::ViewMatrix() const
{
    // The node's axes already are the left-handed view axes, so the view is the node's pose undone
    // (scale left out: a scaled camera sees the same).
    const Node& node = GetNode();
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), node.Position()) * glm::mat4_cast(node.Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const
{
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, Near, Far);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world, glm::ivec2 size) const
{
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(Aspect(size)) * view;
    // A point level with the eye has w 0, and the tiny value keeps the division finite.
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {
        (ndc.x * 0.5f + 0.5f) * static_cast<float>(size.x), (0.5f - ndc.y * 0.5f) * static_cast<float>(size.y), view.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 point, glm::ivec2 size) const
{
    // Undoes the pixel mapping of WorldToScreenPoint: x 200 in a view 800 wide gives -0.5.
    const glm::vec2 ndc{point.x / static_cast<float>(std::max(size.x, 1)) * 2.0f - 1.0f,
        1.0f - point.y / static_cast<float>(std::max(size.y, 1)) * 2.0f};
    const float tanHalf = std::tan(glm::radians(FieldOfView) * 0.5f);
    // One unit ahead, the view reaches tanHalf up and down, about 0.577 at 60 degrees.
    const glm::vec3 viewDirection{ndc.x * tanHalf * Aspect(size), ndc.y * tanHalf, 1.0f};
    const Node& node = GetNode();
    return {node.Position(), glm::normalize(node.Rotation() * viewDirection)};
}

Camera* Camera::Main(const Scene& scene)
{
    Camera* best = nullptr;
    for (SceneObject* object : scene.Objects()) {
        if (!object->ActiveInHierarchy() || object->IsDestroyed())
            continue;
        for (const auto& component : object->Components()) {
            auto* camera = dynamic_cast<Camera*>(component.get());
            // The strict comparison keeps the earlier camera on a tie.
            if (camera && camera->Enabled() && (!best || camera->Depth > best->Depth))
                best = camera;
        }
    }
    return best;
}

} // namespace platform
