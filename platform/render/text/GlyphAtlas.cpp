#include "platform/render/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include <glm/common.hpp>

namespace platform {

namespace {

// A side of `wanted` pixels or a little more: a whole number of 48-pixel steps, a multiple of three and
// so never a power of two, the kind of size the interface's pictures have too. A software rasteriser
// that specialises its shaders on whether a texture's sides are powers of two then compiles one
// interface shader for pictures and text alike, which is most of the first frame's time on a cold start.
int AtlasSide(int wanted, int largest)
{
    constexpr int Step = 48;
    return std::min((std::max(wanted, 1) + Step - 1) / Step * Step, largest);
}

} // namespace

GlyphAtlas::GlyphAtlas(int pixelSize) : m_pixelSize(std::max(pixelSize, 1))
{
    // Room for about half a dozen glyphs a row and two rows: most atlases serve a size that a label
    // passes through while it pops in, for its few glyphs; one that needs more grows.
    m_bitmap.Width = AtlasSide(m_pixelSize * 6, MaxDimension);
    m_bitmap.Height = AtlasSide(m_pixelSize * 2, MaxDimension);
    m_bitmap.Channels = 1;
    Clear();
}

void GlyphAtlas::Clear()
{
    m_bitmap.Pixels.assign(static_cast<std::size_t>(m_bitmap.Width) * m_bitmap.Height, 0);
    m_glyphs.clear();
    m_cursor = {Padding, Padding};
    m_rowHeight = 0;
    m_layoutVersion = ++m_version;
    m_rowChanges.clear();
}

void GlyphAtlas::Grow()
{
    // Rows keep their place when the height doubles, so the glyphs already packed stay valid.
    m_bitmap.Height = std::min(m_bitmap.Height * 2, MaxDimension);
    m_bitmap.Pixels.resize(static_cast<std::size_t>(m_bitmap.Width) * m_bitmap.Height, 0);
    m_layoutVersion = ++m_version;
    m_rowChanges.clear();
}

glm::ivec2 GlyphAtlas::RowsChangedSince(std::uint64_t version) const
{
    int first = m_bitmap.Height, end = 0;
    for (const RowChange& change : m_rowChanges)
        if (change.Version > version) {
            first = std::min(first, change.First);
            end = std::max(end, change.First + change.Count);
        }
    return end > first ? glm::ivec2(first, end - first) : glm::ivec2(0, 0);
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(glm::ivec2 size)
{
    const glm::ivec2 padded = size + Padding;
    if (padded.x + Padding > m_bitmap.Width)
        return std::nullopt;
    if (m_cursor.x + padded.x > m_bitmap.Width) {
        m_cursor = {Padding, m_cursor.y + m_rowHeight};
        m_rowHeight = 0;
    }
    while (m_cursor.y + padded.y > m_bitmap.Height) {
        if (m_bitmap.Height >= MaxDimension)
            return std::nullopt;
        Grow();
    }
    const glm::ivec2 at = m_cursor;
    m_cursor.x += padded.x;
    m_rowHeight = std::max(m_rowHeight, padded.y);
    return at;
}

std::optional<AtlasGlyph> GlyphAtlas::Find(int glyphIndex) const
{
    const auto found = m_glyphs.find(glyphIndex);
    if (found == m_glyphs.end())
        return std::nullopt;
    return found->second;
}

AtlasGlyph GlyphAtlas::Add(int glyphIndex, glm::ivec2 size, glm::vec2 offset, const std::uint8_t* coverage)
{
    AtlasGlyph glyph;
    glyph.Offset = offset;
    size = glm::max(size, glm::ivec2(0));
    const int stride = size.x;
    if (size.x > 0 && size.y > 0) {
        // A glyph wider than the atlas can never fit; clip it rather than lose the text.
        size.x = std::min(size.x, m_bitmap.Width - 2 * Padding);
        size.y = std::min(size.y, MaxDimension - 2 * Padding);
        auto at = Reserve(size);
        if (!at) {
            Clear();
            at = Reserve(size);
        }
        glyph.Position = *at;
        glyph.Size = size;
        for (int row = 0; row < size.y; ++row)
            std::memcpy(&m_bitmap.Pixels[static_cast<std::size_t>(at->y + row) * m_bitmap.Width + at->x],
                coverage + static_cast<std::size_t>(row) * stride, static_cast<std::size_t>(size.x));
        m_rowChanges.push_back(RowChange{++m_version, at->y, size.y});
    }
    m_glyphs[glyphIndex] = glyph;
    return glyph;
}

} // namespace platform
