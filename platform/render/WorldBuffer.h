#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <glm/geometric.hpp>

#include "platform/render/DirtyRegion.h"
#include "platform/render/DrawItem.h"
#include "platform/render/gl/Gl.h"

namespace platform {

class GlProgram;

/// What every pixel of the lit world depends on: any change to it draws the whole view again. The frame
/// fills it in as it is made, so a field added here is compared without more ado. Without a light in the
/// scene the sun shines down from behind the viewer's left shoulder, shadowless.
struct WorldLook {
    glm::ivec2 Size{0, 0};
    const void* Scene = nullptr;
    glm::mat4 ViewProjection{1.0f};
    glm::vec3 CameraPosition{0.0f};
    glm::vec3 CameraForward{0.0f, 0.0f, 1.0f};
    glm::vec3 CameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 CameraUp{0.0f, 1.0f, 0.0f};
    glm::vec4 Clear{0.0f};
    glm::mat4 LightViewProjection{1.0f};
    glm::vec3 LightDirection = glm::normalize(glm::vec3(0.35f, -1.0f, 0.55f));
    glm::vec3 LightColour{0.85f};
    glm::vec3 Ambient{0.45f};
    float ShadowStrength = 0.0f;
    bool Shadows = false;
    float ShadowTexelWorld = 0.0f;
    float ShadowSoftness = 0.0f;
    float Wrap = 0.0f;
    float Rim = 0.0f;
    bool operator==(const WorldLook&) const = default;
};

/// A mesh as it was drawn into the kept world, with the pixels it may cover.
using WorldItem = KeptItem<PixelRect>;

/// The lit world of the window kept from one frame to the next, so that a frame draws again only the
/// pixels that changed: the rectangles round the meshes that moved, came, went or changed their look,
/// round the shadows they moved, and round the effects drawn over the world last frame. One colour and
/// one depth buffer of the window's size, of which a world drawn at a lower resolution fills a corner. Worth keeping only while the look holds from frame to frame:
/// a camera that moves in every frame draws the whole world anyway, straight into the window.
/// Needs a current GL context for its whole life.
class WorldBuffer {
public:
    WorldBuffer();
    ~WorldBuffer();
    WorldBuffer(const WorldBuffer&) = delete;
    WorldBuffer& operator=(const WorldBuffer&) = delete;

    /// Whether this frame of `look` is drawn through the buffer: true once the look has held for a
    /// few frames. Call once a frame.
    bool Worthwhile(const WorldLook& look);
    /// Makes or remakes the buffer at `size` pixels, and the copy's shader the first time; false with
    /// `error` set when the driver refuses either.
    bool Ready(glm::ivec2 size, std::string& error);
    /// The region of this frame to draw again, given the frame's `items` (in the order of their
    /// renderers), which are kept for the next frame; all of it while the buffer holds no good picture.
    DirtyRegion Changes(const WorldLook& look, std::vector<WorldItem> items);
    /// Remembers the pixels the effects were drawn over this frame, to be drawn again next frame.
    void KeepEffects(std::vector<PixelRect> rects) { m_effects = std::move(rects); }
    /// Forgets the picture: the next frame through the buffer draws all of it.
    void Invalidate() { m_valid = false; }
    /// Binds the buffer for drawing the world at `size` pixels, at most the buffer's own, in its lower left
    /// corner: a world drawn at a lower resolution keeps the buffer, whose remaking would wait for the GPU.
    void Bind(glm::ivec2 size) const;
    /// Binds the whole buffer for drawing, with a viewport of its size.
    void Bind() const { Bind(m_size); }
    /// Copies the picture of `size` pixels into `target` of `targetSize`, scaled up smoothly where that is
    /// larger; `target` stays bound with a viewport of its size. The scissor test must be off.
    void CopyTo(glm::ivec2 size, GLuint target, glm::ivec2 targetSize) const;
    /// Copies the whole buffer into `target` of the same size, which stays bound.
    void CopyTo(GLuint target) const { CopyTo(m_size, target, m_size); }

private:
    void Release();
    GLuint m_framebuffer = 0;
    GLuint m_colour = 0; // a texture, which the copy reads
    GLuint m_depth = 0;
    glm::ivec2 m_size{0, 0};
    std::unique_ptr<GlProgram> m_copy;
    GLuint m_copyVertices = 0; // an empty vertex array: the copy's triangle comes from the vertex index
    bool m_valid = false;
    WorldLook m_look;
    std::vector<WorldItem> m_items;
    std::vector<PixelRect> m_effects;
    WorldLook m_lastLook;
    int m_steadyFrames = 0;
};

} // namespace platform
