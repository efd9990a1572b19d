/*
 * Loads a TrueType font through stb_truetype, measures its glyphs and rasterises them to 8-bit
 * coverage. Load reads a file and passes the bytes to FromBytes, which checks them before stb
 * parses them. For text, AtlasFor picks an atlas by rounded pixel size and Glyph fills it on
 * demand, while RenderFitted draws one glyph centred in a square bitmap of its own, bypassing the
 * atlases. The measuring methods scale font units to the exact size asked for, not to the atlas's
 * rounded one.
 */
#include "platform/render/text/Font.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace platform {

// The info keeps a raw pointer into bytes, so the vector must not be resized or replaced once
// stbtt_InitFont has run.
struct Font::Impl {
    std::vector<std::uint8_t> bytes;
    stbtt_fontinfo info{};
};

namespace {

// 64 MiB; Load refuses a larger file before allocating memory for it.
constexpr std::size_t LargestFontFile = 64u << 20;

// Reads count bytes, at most 4, most significant first: 0x01 0x02 gives 258. The caller must make
// sure that they lie inside the vector.
std::uint32_t ReadBigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[at + i];
    return value;
}

// stb_truetype trusts the offsets in a file; check the table directory first so a damaged file is an
// error sentence rather than a read past the end.
bool TableDirectoryFits(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 12)
        return false;
    const std::uint32_t tableCount = ReadBigEndian(bytes, 4, 2);
    // The header takes 12 bytes and each table record 16, so 10 tables need at least 172 bytes.
    // Passing this check keeps the reads in the loop in range.
    if (12 + 16 * static_cast<std::size_t>(tableCount) > bytes.size())
        return false;
    for (std::uint32_t i = 0; i < tableCount; ++i) {
        const std::size_t entry = 12 + 16 * static_cast<std::size_t>(i);
        const std::uint64_t offset = ReadBigEndian(bytes, entry + 8, 4);
        const std::uint64_t length = ReadBigEndian(bytes, entry + 12, 4);
        // Both values are 32-bit but are added in 64 bits, so a huge offset cannot wrap round to a
        // small sum and pass.
        if (offset + length > bytes.size())
            return false;
    }
    return true;
}

} // namespace

Font::Font(std::unique_ptr<Impl> impl, std::string name) : m_impl(std::move(impl)), m_name(std::move(name)) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        error = "Cannot open the font file " + path + ": " + std::strerror(errno) + ".";
        return nullptr;
    }
    // The file was opened at its end, so the position is its size; the seek below goes back to the
    // start before reading.
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::size_t>(size) > LargestFontFile) {
        error = "Cannot read the font file " + path + ": it is not a regular file of a font's size.";
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "Cannot read the font file " + path + ": the read stopped early.";
        return nullptr;
    }
    return FromBytes(std::move(bytes), path, error);
}

std::unique_ptr<Font> Font::FromBytes(std::vector<std::uint8_t> bytes, const std::string& name, std::string& error)
{
    if (bytes.empty()) {
        error = "The font file " + name + " is empty.";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // The bytes must reach their final home before stbtt_InitFont, which stores their address.
    impl->bytes = std::move(bytes);
    // Only a single face is expected; a collection would need its offset table checked as well.
    if (stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0) != 0 || !TableDirectoryFits(impl->bytes)) {
        error = "The font file " + name + " is not a TrueType font or is damaged.";
        return nullptr;
    }
    if (!stbtt_InitFont(&impl->info, impl->bytes.data(), 0)) {
        error = "The font file " + name + " lacks a table a TrueType font needs (cmap, head, hhea, hmtx or loca).";
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(impl), name));
}

// Returns 0, the font's missing-glyph entry, when the font does not map the code point.
int Font::GlyphIndex(char32_t codePoint) const
{
    return stbtt_FindGlyphIndex(&m_impl->info, static_cast<int>(codePoint));
}

FontMetrics Font::Metrics(float sizePx) const
{
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&m_impl->info, &ascent, &descent, &lineGap);
    // This scale makes ascent plus descent equal sizePx, with the line gap on top. With ascent
    // 1500, descent -500 and gap 200 at 20 px it is 0.01, giving 15, 5 and 2 and a line height of
    // 22.
    const float scale = stbtt_ScaleForPixelHeight(&m_impl->info, sizePx);
    FontMetrics metrics;
    metrics.Ascent = static_cast<float>(ascent) * scale;
    // Fonts store the descent as a negative number below the baseline; the sign is flipped so that
    // Descent is a positive distance.
    metrics.Descent = static_cast<float>(-descent) * scale;
    metrics.LineGap = static_cast<float>(lineGap) * scale;
    metrics.LineHeight = metrics.Ascent + metrics.Descent + metrics.LineGap;
    return metrics;
}

float Font::Advance(int glyphIndex, float sizePx) const
{
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&m_impl->info, glyphIndex, &advance, &bearing);
    return static_cast<float>(advance) * stbtt_ScaleForPixelHeight(&m_impl->info, sizePx);
}

float Font::Kerning(int leftGlyph, int rightGlyph, float sizePx) const
{
    const int kern = stbtt_GetGlyphKernAdvance(&m_impl->info, leftGlyph, rightGlyph);
    return static_cast<float>(kern) * stbtt_ScaleForPixelHeight(&m_impl->info, sizePx);
}

// Rounds a size up to the atlas size that serves it. The 0.01 taken off first keeps float noise
// from jumping a pixel: 16.005 gives 16, not 17.
int Font::BucketFor(float sizePx)
{
    // Whole pixels where a pixel shows; coarser steps higher up, where a few percent of scale is invisible.
    int size = static_cast<int>(std::ceil(std::max(sizePx, 1.0f) - 0.01f));
    size = std::max(size, 1);
    if (size <= 24)
        return size;
    const int step = size <= 64 ? 2 : size <= 128 ? 4 : 8;
    // Rounds up to a multiple of step: 31 becomes 32, 70 becomes 72 and 130 becomes 136, before
    // the cap at LargestBucket.
    size = (size + step - 1) / step * step;
    return std::min(size, LargestBucket);
}

GlyphAtlas& Font::AtlasFor(float sizePx)
{
    const int bucket = BucketFor(sizePx);
    // A new bucket starts as a null pointer here, and its atlas is made on first use.
    auto& atlas = m_atlases[bucket];
    if (!atlas)
        atlas = std::make_unique<GlyphAtlas>(bucket);
    return *atlas;
}

// Rasterises at the atlas's pixel size, and only when the atlas does not hold the glyph yet.
AtlasGlyph Font::Glyph(GlyphAtlas& atlas, int glyphIndex)
{
    if (auto found = atlas.Find(glyphIndex))
        return *found;
    const float scale = stbtt_ScaleForPixelHeight(&m_impl->info, static_cast<float>(atlas.PixelSize()));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&m_impl->info, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    // A glyph without an outline, such as a space, has an empty box. It skips rasterising but
    // still goes to Add, with a zero size and no pixels to read.
    const glm::ivec2 size{std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
    if (!coverage.empty())
        stbtt_MakeGlyphBitmap(&m_impl->info, coverage.data(), size.x, size.y, size.x, scale, scale, glyphIndex);
    // The box corner is the offset from the pen to the bitmap's top left, with y down, so y0 is
    // negative for ink above the baseline.
    return atlas.Add(glyphIndex, size, glm::vec2(x0, y0), coverage.data());
}

std::shared_ptr<Bitmap> Font::RenderFitted(int glyphIndex, int sizePx, float margin) const
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // font units, y up
    if (sizePx < 1 || !stbtt_GetGlyphBox(&m_impl->info, glyphIndex, &x0, &y0, &x1, &y1) || x1 <= x0 || y1 <= y0)
        return nullptr;
    // The margin is a fraction of the square left free on each side, so it must stay below 0.5.
    // With 64 px and 0.125 the room is 48, and a box 1000 by 600 units scales by 0.048 to 48 by
    // 28.8, leaving 8 at the left and 17.6 at the top.
    const float room = static_cast<float>(sizePx) * (1.0f - 2.0f * margin);
    const float scale = room / static_cast<float>(std::max(x1 - x0, y1 - y0));
    // Centre the glyph's box in the square: the shift moves its scaled corner onto the free margin.
    const float width = static_cast<float>(x1 - x0) * scale;
    const float height = static_cast<float>(y1 - y0) * scale;
    const float left = (static_cast<float>(sizePx) - width) * 0.5f;
    const float top = (static_cast<float>(sizePx) - height) * 0.5f;
    const float shiftX = left - static_cast<float>(x0) * scale;
    const float shiftY = top + static_cast<float>(y1) * scale; // baseline's row in the square

    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(sizePx) * sizePx, 0);
    // stb draws the glyph with its origin at the output's top left, so draw into a view of the square
    // that starts at the pen's whole pixel and keep only the fraction as a subpixel shift.
    int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    // The box must use the same fractional shift as the drawing below, or the ink buffer would not
    // match the pixels stb produces.
    stbtt_GetGlyphBitmapBoxSubpixel(&m_impl->info, glyphIndex, scale, scale, shiftX - std::floor(shiftX),
        shiftY - std::floor(shiftY), &bx0, &by0, &bx1, &by1);
    const int originX = static_cast<int>(std::floor(shiftX)) + bx0;
    const int originY = static_cast<int>(std::floor(shiftY)) + by0;
    // The box is rounded out to whole pixels and can pass the square's edge when the margin is
    // small, so only the overlap is copied. Without any overlap the square stays blank.
    const int clipX0 = std::max(originX, 0), clipY0 = std::max(originY, 0);
    const int clipX1 = std::min(originX + (bx1 - bx0), sizePx), clipY1 = std::min(originY + (by1 - by0), sizePx);
    if (clipX1 > clipX0 && clipY1 > clipY0) {
        std::vector<std::uint8_t> ink(static_cast<std::size_t>(bx1 - bx0) * (by1 - by0), 0);
        stbtt_MakeGlyphBitmapSubpixel(&m_impl->info, ink.data(), bx1 - bx0, by1 - by0, bx1 - bx0, scale, scale,
            shiftX - std::floor(shiftX), shiftY - std::floor(shiftY), glyphIndex);
        for (int y = clipY0; y < clipY1; ++y)
            for (int x = clipX0; x < clipX1; ++x)
                coverage[static_cast<std::size_t>(y) * sizePx + x]
                    = ink[static_cast<std::size_t>(y - originY) * (bx1 - bx0) + (x - originX)];
    }

    auto bitmap = std::make_shared<Bitmap>();
    bitmap->Width = bitmap->Height = sizePx;
    // One byte a pixel, matching the sizePx by sizePx coverage buffer.
    bitmap->Channels = 1;
    bitmap->Pixels = std::move(coverage);
    return bitmap;
}

} // namespace platform
