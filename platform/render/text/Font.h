#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Picture.h"
#include "platform/render/text/GlyphAtlas.h"

namespace platform {

/// The vertical measures of a font at one pixel size, in pixels. Ascent plus descent is the size asked for.
struct FontMetrics {
    float Ascent = 0.0f;     ///< from the baseline up to the top of the tallest letters
    float Descent = 0.0f;    ///< from the baseline down, positive
    float LineGap = 0.0f;    ///< extra space the font asks for between lines
    float LineHeight = 0.0f; ///< from one baseline to the next
};

/// One TrueType face in memory: its glyphs, measures and kerning at any pixel size, and the glyph atlases
/// made for it on demand, one per size bucket. CPU-side only; the renderer uploads the atlases.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Reads and checks the font file at `path`; returns null and sets `error` to one sentence naming the
    /// file and the fault when it is missing, unreadable or not a TrueType font.
    [[nodiscard]] static std::unique_ptr<Font> Load(const std::string& path, std::string& error);
    /// The same from bytes already in memory; `name` stands for the file in error sentences.
    [[nodiscard]] static std::unique_ptr<Font> FromBytes(
        std::vector<std::uint8_t> bytes, const std::string& name, std::string& error);

    /// The file the font came from.
    const std::string& Name() const { return m_name; }

    /// The font's glyph for `codePoint`, or 0 (the font's "missing" box) when it has none.
    int GlyphIndex(char32_t codePoint) const;
    /// True when the font has a glyph of its own for `codePoint`.
    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

    /// The vertical measures at `sizePx` pixels.
    FontMetrics Metrics(float sizePx) const;
    /// How far the pen moves after the glyph, in pixels at `sizePx`.
    float Advance(int glyphIndex, float sizePx) const;
    /// The adjustment between two neighbouring glyphs (negative pulls them together), in pixels at `sizePx`.
    float Kerning(int leftGlyph, int rightGlyph, float sizePx) const;

    /// The pixel size of the atlas that serves text drawn at `sizePx`: sizes round up to a bucket so
    /// that a label scaled by an animation does not make a new atlas every frame.
    static int BucketFor(float sizePx);
    /// The atlas for text drawn at `sizePx`, made on first use; the font owns it.
    GlyphAtlas& AtlasFor(float sizePx);
    /// The number of atlases made so far.
    int AtlasCount() const { return static_cast<int>(m_atlases.size()); }
    /// The entry of `glyphIndex` in `atlas` (one of this font's), rasterising it on first use.
    AtlasGlyph Glyph(GlyphAtlas& atlas, int glyphIndex);

    /// Draws `glyphIndex` into a new `sizePx` x `sizePx` coverage bitmap (Channels 1), scaled to fit
    /// inside a margin of `margin` times the size on every side and centred; null when the glyph has no ink.
    std::shared_ptr<Bitmap> RenderFitted(int glyphIndex, int sizePx, float margin) const;

    static constexpr int LargestBucket = 256;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl, std::string name);

    std::unique_ptr<Impl> m_impl;
    std::string m_name;
    std::map<int, std::unique_ptr<GlyphAtlas>> m_atlases; // by bucket
};

} // namespace platform
