#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

class EffectsPass;
class GlMesh;
class GlProgram;
class PictureTextures;
class Scene;
class ShadowMap;
class UiRenderer;
struct Mesh;

/// Where the sun's shadows fall: a box around what the camera looks at, drawn into one shadow map.
struct ShadowSettings {
    bool Enabled = true;
    /// Texels across the shadow map; read when the renderer is made.
    int MapSize = 2048;
    /// Half the width of the square the map covers across the light, in world units.
    float Extent = 12.0f;
    /// Depth of the box along the light, in world units; casters beyond it leave no shadow.
    float Depth = 80.0f;
    /// The box's centre in the world; unset puts it FocusDistance ahead of the camera.
    std::optional<glm::vec3> Centre;
    float FocusDistance = 12.0f;
    /// Spread of the soft edge in texels.
    float Softness = 1.5f;
};

/// The look of the lit pass.
struct RenderSettings {
    ShadowSettings Shadows;
    /// How far light wraps past the side facing away from it, in [0, 1]; 0 is plain Lambert, 1 half-Lambert.
    float Wrap = 0.6f;
    /// Strength of the light along silhouettes.
    float Rim = 0.15f;
};

/// What the last Draw did, for benchmarks.
struct RenderStats {
    int Objects = 0;   ///< mesh renderers drawn in the lit pass
    int DrawCalls = 0; ///< in every pass, the interface not counted
    long long Triangles = 0;
};

/// Draws a scene: clear, the sun's shadow map, lit opaque then transparent meshes seen by the main
/// camera, particles, trails and lines, then the interface. GPU meshes and textures are made on first
/// sight and kept while their CPU mesh or bitmap lives. Needs a current GL context for its whole life.
class Renderer {
public:
    /// Builds the shaders, the shadow map and the interface renderer; returns null and sets `error` to one
    /// sentence when any of them fails. Call it once a GL context is current.
    [[nodiscard]] static std::unique_ptr<Renderer> Create(std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws `scene` into the bound framebuffer of `drawableSize` pixels, which stays bound afterwards.
    void Draw(Scene& scene, glm::ivec2 drawableSize);

    RenderSettings Settings;

    /// What the last Draw did.
    const RenderStats& LastFrame() const { return m_stats; }

private:
    Renderer();
    struct Frame;
    struct CachedMesh {
        std::weak_ptr<const Mesh> Source;
        std::unique_ptr<GlMesh> Gpu;
        glm::vec4 Bounds{0.0f}; // a sphere around the vertices in the mesh's own space: centre, radius
    };
    const CachedMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void DrawShadows(Frame& frame);
    void DrawLit(const Frame& frame);
    void Sweep();

    std::unique_ptr<GlProgram> m_lit;
    std::unique_ptr<GlProgram> m_depth;
    std::unique_ptr<ShadowMap> m_shadowMap;
    std::unique_ptr<PictureTextures> m_pictures;
    std::unique_ptr<EffectsPass> m_effects;
    std::unique_ptr<UiRenderer> m_ui;
    std::unordered_map<const Mesh*, CachedMesh> m_meshes;
    RenderStats m_stats;
    unsigned m_frames = 0;
};

} // namespace platform
