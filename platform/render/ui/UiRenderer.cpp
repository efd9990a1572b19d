#include "platform/render/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/text/GlyphAtlas.h"

namespace platform {

namespace {

// Four attributes and three outputs, packed four to a slot: on a software driver the cost of compiling the
// pass, the first frame's only one, grows with each slot the vertex stage fetches and hands on.
constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec4 aPositionUv;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec2 aLocal;
uniform vec2 uViewport;
out vec4 vUvLocal;
out vec4 vColour;
out vec4 vShape;
void main() {
    vec2 ndc = aPositionUv.xy / uViewport * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
    vUvLocal = vec4(aPositionUv.zw, aLocal);
    vColour = aColour;
    vShape = aShape;
}
)";

// The rounded rectangle is a signed distance in pixels, so its edge is smoothed over one pixel at any scale.
constexpr const char* FragmentSource = R"(#version 330 core
precision mediump float;
uniform sampler2D uTexture;
in vec4 vUvLocal; // texels, then pixels from the quad's centre
in vec4 vColour;
in vec4 vShape;   // half width, half height, corner radius, texturing
out vec4 fragColour;
void main() {
    vec4 colour = vColour;
    if (vShape.w > 0.5) {
        vec4 texel = texture(uTexture, vUvLocal.xy / vec2(textureSize(uTexture, 0)));
        // A glyph atlas holds coverage alone, in red: white text of that coverage.
        colour *= vShape.w > 1.5 ? vec4(1.0, 1.0, 1.0, texel.r) : texel;
    }
    if (vShape.z >= 0.0) {
        vec2 q = abs(vUvLocal.zw) - vShape.xy + vShape.z;
        float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
        colour.a *= clamp(0.5 - distance, 0.0, 1.0);
    }
    if (colour.a <= 0.0)
        discard;
    fragColour = colour;
}
)";

// A picture not drawn for this many frames gives its texture back; pictograms stay cached on the CPU.
constexpr std::uint64_t ImageFramesKept = 300;
// Opaque areas below this many pixels are left to the depth test.
constexpr int MinOpaqueArea = 4096;

// A picture first shown at this share of its size or less (a face painted for the 1080-wide canvas in a
// 540-wide window) is uploaded at half its size: the driver keeps a quarter, and two-by-two averages are
// what linear filtering reads at that size anyway. Shown larger later, it is uploaded whole.
constexpr float HalfSizeUpTo = 0.6f;

// Every two-by-two block of `bitmap` averaged into one pixel; an odd last row or column stands for itself.
// Colours are weighted by their alpha, so the clear pixels round a face (black, say) darken no edge.
Bitmap Halved(const Bitmap& bitmap, const std::vector<std::uint8_t>& pixels)
{
    Bitmap half;
    half.Width = (bitmap.Width + 1) / 2;
    half.Height = (bitmap.Height + 1) / 2;
    half.Channels = bitmap.Channels;
    const auto channels = static_cast<std::size_t>(bitmap.Channels);
    half.Pixels.resize(static_cast<std::size_t>(half.Width) * half.Height * channels);
    const auto at = [&](int x, int y, std::size_t c) {
        return static_cast<int>(pixels[(static_cast<std::size_t>(y) * bitmap.Width + x) * channels + c]);
    };
    for (int y = 0; y < half.Height; ++y) {
        const int y0 = 2 * y, y1 = std::min(2 * y + 1, bitmap.Height - 1);
        for (int x = 0; x < half.Width; ++x) {
            const int x0 = 2 * x, x1 = std::min(2 * x + 1, bitmap.Width - 1);
            std::uint8_t* out = &half.Pixels[(static_cast<std::size_t>(y) * half.Width + x) * channels];
            const auto sum = [&](std::size_t c, std::size_t weight) {
                const auto w = [&](int px, int py) { return weight < channels ? at(px, py, weight) : 1; };
                return w(x0, y0) * at(x0, y0, c) + w(x1, y0) * at(x1, y0, c) + w(x0, y1) * at(x0, y1, c)
                    + w(x1, y1) * at(x1, y1, c);
            };
            const std::size_t alpha = channels - 1;
            const int coverage = sum(alpha, channels);
            for (std::size_t c = 0; c < channels; ++c) {
                const bool weighted = channels == 4 && c != alpha && coverage > 0;
                out[c] = static_cast<std::uint8_t>(
                    weighted ? (sum(c, alpha) + coverage / 2) / coverage : (sum(c, channels) + 2) / 4);
            }
        }
    }
    // A clear pixel next to a coloured one takes its colour, so linear filtering across the edge blends
    // towards that colour and not towards black.
    if (channels == 4) {
        const std::vector<std::uint8_t> averaged = half.Pixels;
        for (int y = 0; y < half.Height; ++y)
            for (int x = 0; x < half.Width; ++x) {
                std::uint8_t* out = &half.Pixels[(static_cast<std::size_t>(y) * half.Width + x) * 4];
                if (out[3] != 0)
                    continue;
                for (const glm::ivec2 step :
                    {glm::ivec2(-1, 0), glm::ivec2(1, 0), glm::ivec2(0, -1), glm::ivec2(0, 1)}) {
                    const glm::ivec2 n(x + step.x, y + step.y);
                    if (n.x < 0 || n.y < 0 || n.x >= half.Width || n.y >= half.Height)
                        continue;
                    const std::uint8_t* near = &averaged[(static_cast<std::size_t>(n.y) * half.Width + n.x) * 4];
                    if (near[3] != 0) {
                        std::copy(near, near + 3, out);
                        break;
                    }
                }
            }
    }
    return half;
}

} // namespace

UiRenderer::UiRenderer(FontLibrary fonts) : m_fonts(std::move(fonts)) {}

UiRenderer::~UiRenderer()
{
    if (m_vertexBuffer)
        glDeleteBuffers(1, &m_vertexBuffer);
    if (m_vertexArray)
        glDeleteVertexArrays(1, &m_vertexArray);
}

std::unique_ptr<UiRenderer> UiRenderer::Create(std::string& error)
{
    const FontLibrary* fonts = FontLibrary::InstalledOrDefault(error);
    if (!fonts)
        return nullptr;
    auto renderer = std::unique_ptr<UiRenderer>(new UiRenderer(*fonts));
    renderer->m_program = GlProgram::Create("the interface pass", VertexSource, FragmentSource, error);
    if (!renderer->m_program)
        return nullptr;
    renderer->m_program->Use();
    renderer->m_program->Set("uTexture", 0);

    glGenVertexArrays(1, &renderer->m_vertexArray);
    glGenBuffers(1, &renderer->m_vertexBuffer);
    glBindVertexArray(renderer->m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, renderer->m_vertexBuffer);
    const auto attribute = [](GLuint index, GLint count, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    // The position and its texels are one attribute, the shape and its texturing another (Vertex says so).
    attribute(0, 4, offsetof(Vertex, Position));
    attribute(1, 4, offsetof(Vertex, Colour));
    attribute(2, 4, offsetof(Vertex, Shape));
    attribute(3, 2, offsetof(Vertex, Local));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return renderer;
}

const GlTexture* UiRenderer::TextureFor(const UiQuad& quad)
{
    std::string error;
    if (quad.Atlas) {
        AtlasTexture& entry = m_atlases[quad.Atlas];
        const GlyphAtlas& atlas = *quad.Atlas;
        if (entry.Version != atlas.Version() || !entry.Texture)
            ++m_uploads;
        if (!entry.Texture) {
            entry.Texture = GlTexture::Create(atlas.Pixels(), error);
        } else if (entry.Version < atlas.LayoutVersion()) {
            (void)entry.Texture->Update(atlas.Pixels());
        } else if (entry.Version != atlas.Version()) {
            // Only the rows the new glyphs were packed into.
            const glm::ivec2 rows = atlas.RowsChangedSince(entry.Version);
            (void)entry.Texture->UpdateRows(atlas.Pixels(), rows.x, rows.y);
        }
        entry.Version = atlas.Version();
        return entry.Texture.get();
    }
    ImageTexture& entry = m_images[quad.Image.get()];
    const Bitmap& image = *quad.Image;
    const glm::vec2 shown = (quad.Max - quad.Min) / glm::vec2(image.Width, image.Height);
    const bool small = std::max(shown.x, shown.y) <= HalfSizeUpTo;
    // The same address may now hold a different bitmap than the one uploaded.
    if (!entry.Texture || entry.Source.lock() != quad.Image || (entry.Halved && !small)) {
        ++m_uploads;
        entry.Source = quad.Image;
        entry.Halved = small && image.Width > 1 && image.Height > 1;
        if (entry.Halved) {
            // A picture still to be drawn (a group's, before the frame that first shows it) has no pixels
            // yet: nothing is uploaded, and the next frame tries again.
            const std::vector<std::uint8_t>& pixels = image.Ready();
            entry.Texture = image.IsWhole(pixels) ? GlTexture::Create(Halved(image, pixels), error) : nullptr;
            image.Release();
        } else {
            entry.Texture = GlTexture::Create(image, error);
        }
    }
    entry.LastUsed = m_frame;
    return entry.Texture.get();
}

void UiRenderer::AppendQuad(const UiQuad& quad, const GlTexture* texture)
{
    const glm::vec2 half = (quad.Max - quad.Min) * 0.5f;
    const float textured = !texture ? 0.0f : texture->IsCoverage() ? 2.0f : 1.0f;
    // Texels of the source to texels of its texture, which may hold it at half size.
    const glm::vec2 uvScale = texture && quad.Image
        ? glm::vec2(texture->Size()) / glm::vec2(quad.Image->Width, quad.Image->Height)
        : glm::vec2(1.0f);
    const auto corner = [&](float sx, float sy) {
        const float u = (sx > 0.0f ? quad.UvMax.x : quad.UvMin.x) * uvScale.x;
        const float v = (sy > 0.0f ? quad.UvMax.y : quad.UvMin.y) * uvScale.y;
        const glm::vec2 centre = (quad.Min + quad.Max) * 0.5f;
        return Vertex{{centre.x + sx * half.x, centre.y + sy * half.y}, {u, v},
            {quad.Colour.r, quad.Colour.g, quad.Colour.b, quad.Colour.a}, {half.x, half.y, quad.CornerRadius}, textured,
            {sx * half.x, sy * half.y}};
    };
    const Vertex topLeft = corner(-1, -1), topRight = corner(1, -1);
    const Vertex bottomLeft = corner(-1, 1), bottomRight = corner(1, 1);
    m_vertices.insert(m_vertices.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
}

void UiRenderer::SweepImages()
{
    std::erase_if(m_images, [this](const auto& item) {
        return item.second.Source.expired() || m_frame - item.second.LastUsed > ImageFramesKept;
    });
}

void UiRenderer::Draw(Scene& scene, glm::ivec2 drawableSize)
{
    Prepare(scene, drawableSize);
    DrawPrepared(drawableSize);
}

void UiRenderer::Prepare(Scene& scene, glm::ivec2 drawableSize)
{
    m_drawCalls = 0;
    ++m_frame;
    if (m_frame % 60 == 0)
        SweepImages();
    m_prepared = drawableSize.x > 0 && drawableSize.y > 0;
    m_runs.clear();
    m_vertices.clear();
    if (!m_prepared)
        return;
    m_builder.Build(scene, drawableSize, m_fonts);

    // Runs of quads that share a texture; plain colours sample nothing and join any run.
    for (const UiQuad& quad : m_builder.Quads()) {
        const GlTexture* texture = nullptr;
        if (quad.Textured()) {
            texture = TextureFor(quad);
            if (!texture)
                continue;
        }
        if (m_runs.empty() || (texture && m_runs.back().texture && m_runs.back().texture != texture))
            m_runs.push_back(Run{texture, static_cast<GLint>(m_vertices.size()), 0});
        else if (texture)
            m_runs.back().texture = texture;
        AppendQuad(quad, texture);
        m_runs.back().count += 6;
    }
}

bool UiRenderer::PreparedAsKept() const
{
    return m_kept.Uploads == m_uploads && m_kept.Runs == m_runs && m_kept.Vertices == m_vertices;
}

void UiRenderer::KeepPrepared()
{
    m_kept.Vertices = m_vertices;
    m_kept.Runs = m_runs;
    m_kept.Uploads = m_uploads;
}

std::vector<glm::ivec4> UiRenderer::OpaqueAreas() const
{
    std::vector<glm::ivec4> areas;
    if (!m_prepared)
        return areas;
    for (const UiQuad& quad : m_builder.Quads()) {
        if (quad.Textured() || quad.Colour.a < 1.0f)
            continue;
        // A rounded rectangle is opaque in the cross of its two inner bands; its smoothed edge is not.
        const float r = std::max(quad.CornerRadius, 0.0f) + 1.0f;
        const auto inner = [&](float insetX, float insetY) {
            const glm::ivec4 area(static_cast<int>(std::ceil(quad.Min.x + insetX)),
                static_cast<int>(std::ceil(quad.Min.y + insetY)), static_cast<int>(std::floor(quad.Max.x - insetX)),
                static_cast<int>(std::floor(quad.Max.y - insetY)));
            // Small ones are not worth their own clear.
            if ((area.z - area.x) * (area.w - area.y) >= MinOpaqueArea && area.z > area.x && area.w > area.y)
                areas.push_back(area);
        };
        inner(r, 1.0f);
        inner(1.0f, r);
    }
    return areas;
}

void UiRenderer::DrawPrepared(glm::ivec2 drawableSize)
{
    if (!m_prepared || m_vertices.empty())
        return;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Straight alpha in, and a destination alpha that still means coverage for screenshots.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, drawableSize.x, drawableSize.y);

    m_program->Use();
    m_program->Set("uViewport", glm::vec2(drawableSize));
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    const std::size_t bytes = m_vertices.size() * sizeof(Vertex);
    if (bytes > m_bufferBytes)
        m_bufferBytes = bytes * 2;
    // A fresh store each frame, so the driver need not wait for last frame's draws to finish reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_bufferBytes), nullptr, GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_vertices.data());
    for (const Run& run : m_runs) {
        if (run.texture)
            run.texture->Bind(0);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++m_drawCalls;
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

} // namespace platform
