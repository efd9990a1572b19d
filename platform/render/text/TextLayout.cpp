/*
 * Places the glyphs of a UTF-8 string on baselines and works out the line widths and block size
 * needed to align them. LayoutText walks the decoded text once, moving a pen by kerning before
 * each glyph and by its advance after it. MeasureText runs that same pass, so its size agrees with
 * the layout.
 */
#include "platform/render/text/TextLayout.h"

#include <algorithm>

#include "platform/render/text/Font.h"
#include "platform/render/text/Utf8.h"

namespace platform {

TextLayout LayoutText(const Font& font, std::string_view text, float sizePx, Kerning kerning)
{
    const FontMetrics metrics = font.Metrics(sizePx);
    TextLayout layout;
    layout.LineHeight = metrics.LineHeight;
    layout.Ascent = metrics.Ascent;
    // The first line exists before any text is read, so max_element below has a value even for an
    // empty string.
    layout.LineWidths.push_back(0.0f);

    float penX = 0.0f;
    int previous = -1; // glyph before the pen on this line, for kerning
    int line = 0;
    for (const char32_t codePoint : DecodeUtf8(text)) {
        if (codePoint == U'\r')
            continue;
        if (codePoint == U'\n') {
            ++line;
            penX = 0.0f;
            previous = -1;
            layout.LineWidths.push_back(0.0f);
            continue;
        }
        const int glyph = font.GlyphIndex(codePoint);
        // Tests for 0 and up because glyph 0, the missing box, is a real neighbour; only -1 means
        // the line has just begun.
        if (previous >= 0 && kerning == Kerning::On)
            penX += font.Kerning(previous, glyph, sizePx);
        layout.Glyphs.push_back(
            PlacedGlyph{codePoint, glyph, line, glm::vec2(penX, metrics.Ascent + line * metrics.LineHeight)});
        penX += font.Advance(glyph, sizePx);
        layout.LineWidths.back() = penX;
        previous = glyph;
    }
    layout.Width = *std::max_element(layout.LineWidths.begin(), layout.LineWidths.end());
    // The line gap sits between lines only, so a single line is exactly as tall as the size asked for.
    layout.Height = static_cast<float>(layout.LineCount() - 1) * metrics.LineHeight + metrics.Ascent + metrics.Descent;
    return layout;
}

glm::vec2 MeasureText(const Font& font, std::string_view text, float sizePx, Kerning kerning)
{
    const TextLayout layout = LayoutText(font, text, sizePx, kerning);
    return {layout.Width, layout.Height};
}

} // namespace platform
