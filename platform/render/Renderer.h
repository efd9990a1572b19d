#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

class Camera;
class DirectionalLight;
class DirtyRegion;
class EffectsPass;
class GlMesh;
class GlProgram;
class Line;
class MeshRenderer;
class ParticleEffect;
class PictureTextures;
class Scene;
class ShadowPass;
class Trail;
class UiRenderer;
class WorldBuffer;
struct Mesh;
struct PixelRect;
struct RenderFrame;

/// Where the sun's shadows fall: a box drawn into one shadow map, fixed where the camera says (see
/// Camera::ShadowCentre) or around what the camera looks at. The map is drawn again only when what casts
/// into it or the box has changed since the last frame, and then only round the casters that moved.
struct ShadowSettings {
    bool Enabled = true;
    /// Texels across the shadow map; read when the map is first made.
    int MapSize = 1024;
    /// Half the width of the square the map covers across the light, in world units, where the camera
    /// gives none.
    float Extent = 12.0f;
    /// Depth of the box along the light, in world units; casters beyond it leave no shadow.
    float Depth = 80.0f;
    /// The box's centre in the world, before the camera's own; unset with none from the camera puts it
    /// FocusDistance ahead of the camera.
    std::optional<glm::vec3> Centre;
    float FocusDistance = 12.0f;
    /// Spread of the soft edge in texels.
    float Softness = 0.75f;
};

/// How much of a frame is drawn anew in the window.
enum class FrameDrawing {
    /// The world is kept from frame to frame and drawn again only where it changed, and the shadow map
    /// only round the casters that changed.
    KeepWorld,
    /// Every frame is drawn whole, shadow map and all: slower, for chasing a drawing fault (`--render whole`).
    Whole,
};

/// The look of the lit pass.
struct RenderSettings {
    ShadowSettings Shadows;
    FrameDrawing Frames = FrameDrawing::KeepWorld;
    /// How far light wraps past the side facing away from it, in [0, 1]; 0 is plain Lambert, 1 half-Lambert.
    float Wrap = 0.6f;
    /// Strength of the light along silhouettes.
    float Rim = 0.15f;
    /// The share of the window's width and height the world is drawn at in the window, in (0, 1], scaled up
    /// to the window's size; the interface always draws at the window's full size. Pictures drawn off
    /// screen and frames drawn whole are drawn at full size.
    float WorldScale = 1.0f;
};

/// What the last Draw did, for benchmarks.
struct RenderStats {
    int Objects = 0;   ///< mesh renderers drawn in the lit pass
    int DrawCalls = 0; ///< in every pass, the interface not counted
    long long Triangles = 0; ///< as drawn, in the same passes
    double WorldRedrawn = 1.0; ///< the share of the window's kept world drawn again; 1 where none is kept
};

/// Draws a scene: clear, the sun's shadow map, lit opaque meshes near to far then transparent ones far
/// to near, seen by the main camera, particles, trails and lines, then the interface. GPU meshes and
/// textures are made on first sight and kept while their CPU mesh or bitmap lives; the 3D shaders, the
/// shadow map and the effects' shaders are made the first time a scene needs them, so a start that
/// shows only the interface makes none. In the window, a world that holds still from frame to frame is
/// kept in a buffer of its own and drawn again only where it changed (see WorldBuffer); pictures drawn
/// off screen are always drawn whole. Needs a current GL context for its whole life.
class Renderer {
public:
    /// Builds the interface renderer; returns null and sets `error` to one sentence when it fails. Call it
    /// once a GL context is current. The renderer made last and still alive is the current one.
    [[nodiscard]] static std::unique_ptr<Renderer> Create(std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The renderer of the window, for drawing pictures off screen with it; null when there is none.
    static Renderer* Current();

    /// Draws `scene` into the bound framebuffer of `drawableSize` pixels, which stays bound afterwards.
    /// Where a pass it needs cannot be made, the frame is drawn without it and Failure says why.
    void Draw(Scene& scene, glm::ivec2 drawableSize);

    /// Uploads `mesh` now, so that its owner may let its vertices go (see ReleaseVertices): the GPU copy
    /// and its bounds stay for as long as the mesh lives.
    void Keep(const std::shared_ptr<const Mesh>& mesh);

    /// One sentence on the first pass the driver refused, or empty.
    const std::string& Failure() const { return m_failure; }

    RenderSettings Settings;

    /// What the last Draw did.
    const RenderStats& LastFrame() const { return m_stats; }

private:
    Renderer();
    struct CachedMesh {
        std::weak_ptr<const Mesh> Source;
        std::unique_ptr<GlMesh> Gpu;
        glm::vec4 Bounds{0.0f}; // a sphere around the vertices in the mesh's own space: centre, radius
        glm::vec3 Low{0.0f};    // and the box round them
        glm::vec3 High{0.0f};
        std::size_t Vertices = 0; // as uploaded, to catch a mesh changed in place
        std::size_t Indices = 0;
    };
    // What the scene holds to draw, found once for each change of its components.
    struct Gathered {
        std::vector<const Camera*> Cameras;
        std::vector<const MeshRenderer*> Meshes;
        std::vector<const DirectionalLight*> Lights;
        std::vector<const ParticleEffect*> Particles;
        std::vector<const Trail*> Trails;
        std::vector<const Line*> Lines;
    };
    // The gathering (Gathering.cpp).
    const CachedMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void Gather(const Scene& scene);
    // Lets go of the GPU copies of meshes and bitmaps that are gone.
    void Sweep();
    // Takes what is shown into the frame, and returns the camera that draws it, if any.
    const Camera* TakeShown(RenderFrame& frame);
    void SeenBy(RenderFrame& frame, const Camera& camera) const;
    // The lit pass (LitPass.cpp).
    bool MakeWorldPasses();
    GlProgram* LitVariant(unsigned kind, const RenderFrame& frame);
    // Draws the lit meshes, or of them only those that reach into `only` when it is set.
    void DrawLit(const RenderFrame& frame, const PixelRect* only);
    void HideUnderInterface(glm::ivec2 size);
    bool MakeEffectsPass();
    // Draws the effects, telling `where` the pixels each covers when it is set.
    void DrawEffects(const RenderFrame& frame, std::vector<PixelRect>* where);
    // The kept world (KeptWorld.cpp): draws the world through the kept world buffer into the window;
    // false when it is not worth it now.
    bool DrawKeptWorld(RenderFrame& frame, glm::ivec2 drawableSize);
    void AddShadowChanges(const RenderFrame& frame, DirtyRegion& dirty) const;

    // The lit pass compiled for each kind of material (see LitKind in LitPass.cpp), made when first drawn.
    std::array<std::unique_ptr<GlProgram>, 8> m_lit;
    unsigned m_litReady = 0; // the kinds whose frame-wide uniforms this frame has set
    std::unique_ptr<ShadowPass> m_shadows;
    std::unique_ptr<PictureTextures> m_pictures;
    std::unique_ptr<EffectsPass> m_effects;
    std::unique_ptr<UiRenderer> m_ui;
    std::unique_ptr<WorldBuffer> m_worldBuffer;
    bool m_worldBufferRefused = false;
    std::unordered_map<const Mesh*, CachedMesh> m_meshes;
    Gathered m_gathered;
    const Scene* m_gatheredScene = nullptr;
    std::uint64_t m_gatheredAt = 0;
    std::string m_failure;
    RenderStats m_stats;
    unsigned m_frames = 0;
};

} // namespace platform
