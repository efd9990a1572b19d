#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Picture.h"

namespace platform {

/// Where one rasterised glyph sits in an atlas and how it stands against the pen, in the atlas's pixels.
struct AtlasGlyph {
    glm::ivec2 Position{0, 0}; ///< top left corner in the atlas bitmap
    glm::ivec2 Size{0, 0};     ///< 0 x 0 for a glyph with no ink, such as a space
    glm::vec2 Offset{0.0f};    ///< top left corner relative to the pen on the baseline, y down
};

/// The glyphs of one font at one pixel size, packed on shelves into a coverage bitmap (one byte a pixel,
/// drawn as white with it as alpha), so one texture serves text of every colour. It grows as glyphs are
/// added and starts over when it reaches its largest size; Version() tells a renderer when to upload
/// again, and RowsChangedSince() which rows, unless LayoutVersion() says the whole bitmap changed.
class GlyphAtlas {
public:
    /// An empty atlas for glyphs rasterised at `pixelSize` pixels.
    explicit GlyphAtlas(int pixelSize);

    /// The pixel size its glyphs were rasterised at.
    int PixelSize() const { return m_pixelSize; }
    /// The pixels, rows from the top; their size may change when a glyph is added.
    const Bitmap& Pixels() const { return m_bitmap; }
    /// A number that changes whenever the pixels change.
    std::uint64_t Version() const { return m_version; }
    /// The Version() at which the bitmap last changed size or started over: an upload older than this
    /// must upload it whole.
    std::uint64_t LayoutVersion() const { return m_layoutVersion; }
    /// The rows, first and count, that glyphs added after Version() was `version` touched; for a
    /// `version` at or after LayoutVersion(). Count 0 when none did.
    glm::ivec2 RowsChangedSince(std::uint64_t version) const;
    /// The number of glyphs held.
    int GlyphCount() const { return static_cast<int>(m_glyphs.size()); }

    /// The entry of the font's glyph `glyphIndex`, or nothing when it was not added.
    std::optional<AtlasGlyph> Find(int glyphIndex) const;
    /// Copies `size.x * size.y` coverage bytes (rows from the top) of glyph `glyphIndex` into the atlas and
    /// returns its entry. When the atlas is full at its largest size every earlier glyph is dropped first.
    AtlasGlyph Add(int glyphIndex, glm::ivec2 size, glm::vec2 offset, const std::uint8_t* coverage);

    static constexpr int MaxDimension = 2048;

private:
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    void Grow();
    void Clear();

    int m_pixelSize;
    Bitmap m_bitmap;
    std::uint64_t m_version = 0;
    std::uint64_t m_layoutVersion = 0;
    struct RowChange {
        std::uint64_t Version;
        int First;
        int Count;
    };
    std::vector<RowChange> m_rowChanges; // since the layout version, oldest first
    std::unordered_map<int, AtlasGlyph> m_glyphs;
    // Shelf packing: glyphs fill a row left to right; a new row starts below the tallest glyph of the row.
    glm::ivec2 m_cursor{Padding, Padding};
    int m_rowHeight = 0;

    // Empty pixels kept around every glyph so linear filtering never bleeds a neighbour in.
    static constexpr int Padding = 1;
};

} // namespace platform
