#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/DrawItem.h"
#include "platform/render/ShadowMap.h"

namespace platform {

class Camera;
class GlProgram;
struct PixelRect;
struct RenderFrame;
struct RenderStats;
struct ShadowSettings;

/// The sun's shadow map and what it shows: the map is drawn again only when what casts into it or its box
/// has changed since it was last drawn, and then only round the casters that moved, came or went.
/// Needs a current GL context for its whole life.
class ShadowPass {
public:
    /// Makes the depth shader and a map of `size` texels across; null with `error` set when the driver
    /// refuses either.
    [[nodiscard]] static std::unique_ptr<ShadowPass> Create(int size, std::string& error);
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    /// Sets the frame's light from its sun and, where shadows fall, places the light's box where the
    /// settings or the camera fix it, else on the camera's focus.
    void Place(RenderFrame& frame, const ShadowSettings& settings, const Camera& camera) const;
    /// Draws again what changed of the map for the frame's casters, or all of it when `whole`; sets the
    /// frame's ShadowRedrawn and counts the draws into `stats`.
    void Draw(RenderFrame& frame, bool whole, RenderStats& stats);
    /// Binds the map to texture unit `unit` for sampling.
    void BindTexture(int unit) const { m_map->BindTexture(unit); }
    /// Texels across.
    int Size() const { return m_map->Size(); }

private:
    ShadowPass();
    std::unique_ptr<GlProgram> m_depth;
    std::unique_ptr<ShadowMap> m_map;
    std::vector<KeptItem<glm::vec4>> m_casters; // what the map now shows, with their spheres in the world
    glm::mat4 m_box{0.0f};                      // and from where
};

} // namespace platform
