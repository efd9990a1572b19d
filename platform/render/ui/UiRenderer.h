#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/Gl.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/ui/UiQuads.h"

namespace platform {

class GlProgram;
class GlTexture;
class Scene;

/// Draws the interface of a scene over the 3D picture: every canvas, its images as rounded, tinted
/// rectangles or pictures and its labels as text, alpha blended in draw order, one draw call for each
/// run of quads that share a texture. Needs a current GL context for its whole life.
class UiRenderer {
public:
    /// Builds the shader and buffers and takes the installed fonts (installing those of
    /// FontPaths::FromEnvironment() when none are); returns null and sets `error` to one sentence when the
    /// shader fails or a font cannot be loaded.
    [[nodiscard]] static std::unique_ptr<UiRenderer> Create(std::string& error);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Draws every active canvas of `scene` into the bound framebuffer of `drawableSize` pixels; call it
    /// after the 3D pass. It leaves blending on and the depth test and face culling off.
    void Draw(Scene& scene, glm::ivec2 drawableSize);
    /// Draw in two steps, for a caller that wants to know before the 3D pass what the interface will
    /// cover: Prepare lays out this frame's quads and their vertices, uploading the textures they show;
    /// DrawPrepared draws them.
    void Prepare(Scene& scene, glm::ivec2 drawableSize);
    void DrawPrepared(glm::ivec2 drawableSize);
    /// Whether the prepared frame draws exactly what the one last kept by KeepPrepared drew: the same quads
    /// in the same textures, none of them uploaded anew since.
    bool PreparedAsKept() const;
    /// Keeps the prepared frame for PreparedAsKept to compare later frames with.
    void KeepPrepared();
    /// Rectangles of the prepared frame that an opaque plain colour covers whole, in drawable pixels
    /// with y down (left, top, right, bottom): nothing drawn under them before the interface shows.
    std::vector<glm::ivec4> OpaqueAreas() const;

    /// The draw calls the last Draw issued.
    int LastDrawCalls() const { return m_drawCalls; }
    /// The quads the last Draw drew.
    int LastQuadCount() const { return static_cast<int>(m_builder.Quads().size()); }

private:
    UiRenderer(FontLibrary fonts);

    struct AtlasTexture {
        std::unique_ptr<GlTexture> Texture;
        std::uint64_t Version = 0;
    };
    struct ImageTexture {
        std::weak_ptr<const Bitmap> Source;
        std::unique_ptr<GlTexture> Texture;
        std::uint64_t LastUsed = 0;
        bool Halved = false; // uploaded at half its size, being shown that small
    };
    // Read as four attributes: Position with Uv, Colour, Shape with Textured, Local.
    struct Vertex {
        float Position[2]; // drawable pixels
        float Uv[2];       // texels
        float Colour[4];
        float Shape[3]; // half width, half height, corner radius
        float Textured; // 0 a plain colour, 1 a picture, 2 a coverage texture (text)
        float Local[2]; // pixels from the quad's centre
        bool operator==(const Vertex&) const = default;
    };
    static_assert(offsetof(Vertex, Uv) == offsetof(Vertex, Position) + 2 * sizeof(float)
            && offsetof(Vertex, Textured) == offsetof(Vertex, Shape) + 3 * sizeof(float),
        "the pairs read as one attribute must be adjacent");

    struct Run { // quads that share a texture, or none
        const GlTexture* texture = nullptr;
        GLint first = 0;
        GLsizei count = 0;
        bool operator==(const Run&) const = default;
    };
    // What a prepared frame draws, to tell a frame that draws the same.
    struct Drawn {
        std::vector<Vertex> Vertices;
        std::vector<Run> Runs;
        std::uint64_t Uploads = 0;
    };

    const GlTexture* TextureFor(const UiQuad& quad);
    void AppendQuad(const UiQuad& quad, const GlTexture* texture);
    void SweepImages();

    FontLibrary m_fonts;
    UiQuadBuilder m_builder;
    std::unique_ptr<GlProgram> m_program;
    GLuint m_vertexArray = 0;
    GLuint m_vertexBuffer = 0;
    std::size_t m_bufferBytes = 0;
    std::vector<Vertex> m_vertices;
    std::vector<Run> m_runs;
    std::uint64_t m_uploads = 0; // textures made or written to, all told
    Drawn m_kept;
    std::unordered_map<const GlyphAtlas*, AtlasTexture> m_atlases;
    std::unordered_map<const Bitmap*, ImageTexture> m_images;
    std::uint64_t m_frame = 0;
    int m_drawCalls = 0;
    bool m_prepared = false;
};

} // namespace platform
