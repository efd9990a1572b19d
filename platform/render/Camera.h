#pragma once

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

class Scene;

/// A ray in the world, from a point along a unit direction.
struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};
};

/// A perspective view of the world from its node, looking along the node's forward (+z) with its up (+y)
/// up. Of the active and enabled cameras the one with the highest Depth draws the 3D world.
class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float FieldOfView = 60.0f;
    /// Distances in world units to the nearest and farthest things drawn.
    float Near = 0.1f;
    float Far = 200.0f;
    /// The colour the view is cleared to; unset uses the scene's ClearColor.
    std::optional<glm::vec4> ClearColour;
    int Depth = 0;
    /// Where the sun's shadows fall while this camera draws: a box this far across the light each way
    /// from ShadowCentre, in world units. Fixed in the world, the shadow map stays good while nothing in
    /// the box moves; unset, the box goes along with the camera.
    std::optional<glm::vec3> ShadowCentre;
    float ShadowExtent = 12.0f;

    /// The matrix from the world into the camera's left-handed view space (+x right, +y up, +z ahead).
    glm::mat4 ViewMatrix() const;
    /// The projection to clip space for a view `aspect` (width / height) wide.
    glm::mat4 ProjectionMatrix(float aspect) const;
    /// Where `world` appears in a view of `size` pixels: x right and y down from the top left, z the
    /// distance ahead of the camera in world units (negative behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::ivec2 size) const;
    /// The ray from the camera through the pixel `point` (x right, y down) of a view of `size` pixels.
    Ray ScreenPointToRay(glm::vec2 point, glm::ivec2 size) const;

    /// The camera that draws `scene`: active and enabled with the highest Depth (the first made on a tie), or null.
    static Camera* Main(const Scene& scene);
};

} // namespace platform
