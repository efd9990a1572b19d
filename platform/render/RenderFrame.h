#pragma once

#include <algorithm>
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

/// The frame's meshes that `wanted` takes, made into kept items by `keep`, in the order of their
/// renderers as EachChange wants them; only their addresses are sorted.
template <class Reach, class Wanted, class Keep>
std::vector<KeptItem<Reach>> KeptInRendererOrder(const RenderFrame& frame, Wanted&& wanted, Keep&& keep)
{
    std::vector<const FrameItem*> order;
    order.reserve(frame.Opaque.size() + frame.Transparent.size());
    for (const auto* list : {&frame.Opaque, &frame.Transparent})
        for (const FrameItem& item : *list)
            if (wanted(item))
                order.push_back(&item);
    std::sort(order.begin(), order.end(),
        [](const FrameItem* a, const FrameItem* b) { return a->Drawn.Renderer < b->Drawn.Renderer; });
    std::vector<KeptItem<Reach>> kept;
    kept.reserve(order.size());
    for (const FrameItem* item : order)
        kept.push_back(keep(*item));
    return kept;
}

} // namespace platform
