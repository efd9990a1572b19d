#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class Font;

/// Whether neighbouring glyphs are moved by the font's kerning pairs.
enum class Kerning { On, Off };

/// One glyph placed by a layout: where its pen stands on its line's baseline, in pixels from the left
/// edge of its line and the top of the block, y down.
struct PlacedGlyph {
    char32_t CodePoint = 0;
    int GlyphIndex = 0;
    int Line = 0;
    glm::vec2 Pen{0.0f};
};

/// A string laid out in one font at one pixel size: lines split on "\n", glyphs advanced with kerning.
struct TextLayout {
    std::vector<PlacedGlyph> Glyphs; ///< the glyphs in text order, spaces included
    std::vector<float> LineWidths;   ///< the advance width of each line, in pixels
    float Width = 0.0f;              ///< the widest line
    float Height = 0.0f;             ///< from the top of the first line to the bottom of the last
    float LineHeight = 0.0f;         ///< from one baseline to the next
    float Ascent = 0.0f;             ///< from the top of a line to its baseline

    /// The number of lines, at least 1 (an empty string is one empty line).
    int LineCount() const { return static_cast<int>(LineWidths.size()); }
};

/// Lays out UTF-8 `text` in `font` at `sizePx` pixels. A "\r" is ignored; malformed bytes show the
/// font's glyph for U+FFFD.
TextLayout LayoutText(const Font& font, std::string_view text, float sizePx, Kerning kerning = Kerning::On);

/// The width and height in pixels that LayoutText would give, without keeping the glyphs.
glm::vec2 MeasureText(const Font& font, std::string_view text, float sizePx, Kerning kerning = Kerning::On);

} // namespace platform
