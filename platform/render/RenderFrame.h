#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/DirtyRegion.h"
#include "platform/render/DrawItem.h"
#include "platform/render/WorldBuffer.h"

// One frame of the renderer as its passes hand it on; not for the game's code.
namespace platform {

class DirectionalLight;
class Line;
class ParticleEffect;
class Trail;

/// A mesh of this frame: its snapshot, and what the passes work out from it.
struct FrameItem {
    DrawItem Drawn;
    glm::vec4 Bounds{0.0f};             ///< the mesh's sphere in the world: centre, radius
    std::array<glm::vec3, 8> Corners{}; ///< of the mesh's box in the world
    float Distance = 0.0f;              ///< along the camera's forward, for the order of drawing
    PixelRect Screen;                   ///< the pixels it may cover, where the world is kept between frames
};

/// What a frame draws and how it looks, filled in by its passes in their order.
struct RenderFrame {
    WorldLook Look;
    const DirectionalLight* Light = nullptr;
    std::vector<PixelRect> ShadowRedrawn; ///< texels of the shadow map drawn again this frame, round each change
    std::vector<FrameItem> Opaque;        ///< near to far
    std::vector<FrameItem> Transparent;   ///< far to near
    std::vector<const ParticleEffect*> Particles;
    std::vector<const Trail*> Trails;
    std::vector<const Line*> Lines;

    bool HasMeshes() const { return !Opaque.empty() || !Transparent.empty(); }
    bool HasEffects() const { return !Particles.empty() || !Trails.empty() || !Lines.empty(); }
};

} // namespace platform
