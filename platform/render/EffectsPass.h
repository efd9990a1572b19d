#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace platform {

class GlMesh;
class GlProgram;
class Line;
class ParticleEffect;
class PictureTextures;
class Trail;

/// The camera the effects face, in the world.
struct EffectsView {
    glm::mat4 ViewProjection{1.0f};
    glm::vec3 CameraPosition{0.0f};
    glm::vec3 CameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 CameraUp{0.0f, 1.0f, 0.0f};
};

/// Draws the effects over the lit world, alpha blended, tested against its depth without writing it:
/// particles as soft round dots or their picture facing the camera, trails as ribbons turned toward the
/// camera, lines as thin quads turned the same way. Needs a current GL context for its whole life.
class EffectsPass {
public:
    /// Builds the shader and the buffers; returns null and sets `error` to one sentence when the shader fails.
    [[nodiscard]] static std::unique_ptr<EffectsPass> Create(std::string& error);
    ~EffectsPass();
    EffectsPass(const EffectsPass&) = delete;
    EffectsPass& operator=(const EffectsPass&) = delete;

    /// Called with the corners of every quad of one effect, in the world, as they are drawn.
    using Drawn = std::function<void(std::span<const glm::vec3> corners)>;

    /// Draws the given effects, which must be shown (active and enabled), telling `drawn` (when set) where
    /// each went; returns the number of draw calls made.
    int Draw(std::span<const ParticleEffect* const> particles, std::span<const Trail* const> trails,
        std::span<const Line* const> lines, const EffectsView& view, PictureTextures& pictures,
        const Drawn& drawn = {});

private:
    EffectsPass();
    std::unique_ptr<GlProgram> m_program;
    std::unique_ptr<GlMesh> m_batch;
};

} // namespace platform
