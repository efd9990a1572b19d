#include "scenes/FacePictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/text/Pictograms.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

using platform::Bitmap;
using platform::Pictogram;

// Pixels of a face picture, and of the emblem inside it.
constexpr int PictureSize = 256;
constexpr int EmblemSize = 184;
constexpr int OutlinePx = 8;
constexpr int ShadowDropPx = 7;
constexpr float TileCornerPx = 46.0f;
constexpr float TileInsetPx = 3.0f;
constexpr float TileTint = 0.16f; // how much of the emblem's colour the tile around it takes
constexpr int Supersample = 3;    // per axis, for the emblems drawn here as shapes

// What a point of a drawn emblem shows: nothing, its colour, its second colour, near white, or its outline's
// dark colour.
enum class Ink { None, Fill, Accent, Light, Dark };
// A drawn emblem: what shows at a point of the unit square, x right and y down.
using Shape = std::function<Ink(glm::vec2 p)>;

struct Style {
    Pictogram Glyph; // the font's pictogram, when Draw is empty
    Shape Draw;
    unsigned Fill;
    unsigned Outline;
    unsigned Accent = 0;
};

bool InRoundedRect(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius)
{
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 q = glm::abs(p - centre) - ((max - min) * 0.5f - glm::vec2(radius));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) <= radius;
}

// A heater shield: a flat top, straight sides, then curving in to a point.
bool InShieldOutline(glm::vec2 p)
{
    constexpr float Top = 0.08f, Shoulder = 0.42f, Tip = 0.94f, HalfWidth = 0.36f;
    if (p.y < Top || p.y > Tip)
        return false;
    float half = HalfWidth;
    if (p.y > Shoulder)
        half *= 1.0f - std::pow((p.y - Shoulder) / (Tip - Shoulder), 1.7f);
    // The top corners are rounded a little.
    if (p.y < Top + 0.06f && std::abs(p.x - 0.5f) > HalfWidth - 0.06f)
        return glm::length(glm::vec2(std::abs(p.x - 0.5f) - (HalfWidth - 0.06f), p.y - (Top + 0.06f))) <= 0.06f;
    return std::abs(p.x - 0.5f) <= half;
}

// A steel rim around a blue field, parted by a groove.
Ink Shield(glm::vec2 p)
{
    const glm::vec2 centre{0.5f, 0.48f};
    auto scaled = [&](float s) { return InShieldOutline(centre + (p - centre) / s); };
    if (!scaled(1.0f))
        return Ink::None;
    if (scaled(0.7f))
        return Ink::Fill;
    return scaled(0.78f) ? Ink::None : Ink::Accent;
}

// A chest: a domed lid over the body, gold bands and a gold lock with a keyhole.
Ink Chest(glm::vec2 p)
{
    const bool lock = InRoundedRect(p, {0.41f, 0.33f}, {0.59f, 0.57f}, 0.04f);
    if (lock) {
        const bool keyhole = glm::length(p - glm::vec2(0.5f, 0.42f)) < 0.035f
            || (std::abs(p.x - 0.5f) < 0.014f && p.y > 0.42f && p.y < 0.5f);
        return keyhole ? Ink::None : Ink::Accent;
    }
    const bool lid = InRoundedRect(p, {0.08f, 0.14f}, {0.92f, 0.4f}, 0.13f) && p.y <= 0.4f;
    const bool body = InRoundedRect(p, {0.08f, 0.45f}, {0.92f, 0.88f}, 0.05f);
    if (!lid && !body)
        return Ink::None;
    const bool band = std::abs(p.x - 0.27f) < 0.05f || std::abs(p.x - 0.73f) < 0.05f;
    return band ? Ink::Accent : Ink::Fill;
}

// An emerald cut: an upright octagon with its lighter table inside a groove.
Ink Emerald(glm::vec2 p)
{
    const glm::vec2 d = glm::abs(p - glm::vec2(0.5f));
    auto inside = [&](float inset) {
        constexpr float HalfX = 0.3f, HalfY = 0.42f, Cut = 0.17f;
        return d.x <= HalfX - inset && d.y <= HalfY - inset && d.x + d.y <= HalfX + HalfY - Cut - inset * 1.414f;
    };
    if (!inside(0.0f))
        return Ink::None;
    if (inside(0.15f))
        return Ink::Accent;
    return inside(0.115f) ? Ink::None : Ink::Fill;
}

// A brass compass: a ring round a white dial with a red and a dark half of the needle.
Ink Compass(glm::vec2 p)
{
    const glm::vec2 d = p - glm::vec2(0.5f);
    const float r = glm::length(d);
    if (r > 0.46f)
        return Ink::None;
    if (r > 0.38f)
        return Ink::Fill;
    if (r > 0.345f)
        return Ink::None;
    if (r < 0.035f)
        return Ink::Light;
    const glm::vec2 north = glm::normalize(glm::vec2(0.55f, -0.85f));
    const float along = glm::dot(d, north);
    const float across = std::abs(glm::dot(d, glm::vec2(-north.y, north.x)));
    if (across <= 0.085f * (1.0f - std::abs(along) / 0.3f))
        return along > 0.0f ? Ink::Accent : Ink::Dark;
    return Ink::Light;
}

Style StyleOf(FacePictureKind kind)
{
    switch (kind) {
    case FacePictureKind::Gold:
        return {Pictogram::Coin, {}, 0xffb300, 0xb36b00};
    case FacePictureKind::Bronya:
        return {Pictogram::Shield, Shield, 0x3d7fe0, 0x1c4a94, 0xd3dde8};
    case FacePictureKind::Izumrud:
        return {Pictogram::Gem, Emerald, 0x14a352, 0x0a6632, 0x52e08f};
    case FacePictureKind::Almaz:
        return {Pictogram::Gem, {}, 0x2cc6ea, 0x137c9c};
    case FacePictureKind::Sunduk:
        return {Pictogram::Chest, Chest, 0xa0622d, 0x5a3314, 0xffc22e};
    case FacePictureKind::Attack:
        return {Pictogram::Bomb, {}, 0x455a64, 0x1c262b};
    case FacePictureKind::Compass:
        return {Pictogram::Compass, Compass, 0xf59300, 0x8f4a00, 0xe53935};
    case FacePictureKind::Book:
        return {Pictogram::Book, {}, 0x9c4dcc, 0x5c2380};
    }
    return {Pictogram::Star, {}, 0x888888, 0x444444};
}

glm::vec3 Colour(unsigned hex)
{
    return glm::vec3(Rgb(hex));
}

// The inks of an emblem in the order they are painted, each a coverage over EmblemSize x EmblemSize pixels.
constexpr Ink Layers[] = {Ink::Fill, Ink::Accent, Ink::Light, Ink::Dark};
constexpr int LayerCount = 4;
using Coverage = std::array<std::vector<float>, LayerCount>;

// The emblem's coverage by ink; false when the font's pictogram cannot be drawn.
bool Measure(const Style& style, Coverage& coverage)
{
    const auto count = static_cast<size_t>(EmblemSize * EmblemSize);
    for (auto& layer : coverage)
        layer.assign(count, 0.0f);
    if (!style.Draw) {
        const std::shared_ptr<const Bitmap> glyph = platform::RenderPictogram(style.Glyph, EmblemSize);
        if (!glyph)
            return false;
        for (size_t i = 0; i < count; ++i)
            coverage[0][i] = static_cast<float>(glyph->Pixels[i]) / 255.0f;
        return true;
    }
    constexpr float Share = 1.0f / (Supersample * Supersample);
    for (int y = 0; y < EmblemSize; ++y)
        for (int x = 0; x < EmblemSize; ++x)
            for (int sy = 0; sy < Supersample; ++sy)
                for (int sx = 0; sx < Supersample; ++sx) {
                    const glm::vec2 p = (glm::vec2(x, y) + (glm::vec2(sx, sy) + 0.5f) / float(Supersample))
                        / static_cast<float>(EmblemSize);
                    const Ink ink = style.Draw(p);
                    if (ink != Ink::None)
                        coverage[static_cast<size_t>(ink) - 1][static_cast<size_t>(y * EmblemSize + x)] += Share;
                }
    return true;
}

// A picture being painted, straight alpha, rows from the top.
struct Paint {
    std::vector<glm::vec4> Pixels
        = std::vector<glm::vec4>(static_cast<size_t>(PictureSize * PictureSize), glm::vec4(0));

    void Over(int x, int y, glm::vec3 colour, float alpha)
    {
        if (alpha <= 0.0f)
            return;
        glm::vec4& p = Pixels[static_cast<size_t>(y * PictureSize + x)];
        const float out = alpha + p.a * (1.0f - alpha);
        p = glm::vec4((colour * alpha + glm::vec3(p) * p.a * (1.0f - alpha)) / out, out);
    }

    std::vector<std::uint8_t> ToBytes() const
    {
        std::vector<std::uint8_t> bytes(Pixels.size() * 4);
        for (size_t i = 0; i < Pixels.size(); ++i)
            for (int c = 0; c < 4; ++c)
                bytes[i * 4 + static_cast<size_t>(c)]
                    = static_cast<std::uint8_t>(std::lround(std::clamp(Pixels[i][c], 0.0f, 1.0f) * 255.0f));
        return bytes;
    }
};

// The coverage of a rounded square filling the picture but a thin inset.
float TileCoverage(int x, int y)
{
    const float half = static_cast<float>(PictureSize) * 0.5f;
    const glm::vec2 q = glm::abs(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - half)
        - glm::vec2(half - TileInsetPx - TileCornerPx);
    const float outside = glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - TileCornerPx;
    return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

// `ink` (PictureSize square) grown by a disc of `radius` pixels: each pixel takes the most ink within the
// disc around it. Runs of growing width are taken along rows first, then stacked across rows.
std::vector<float> GrowByDisc(const std::vector<float>& ink, int radius)
{
    const auto pixels = ink.size();
    // widest[w] holds, for each pixel, the most ink from w pixels left to w pixels right of it.
    std::vector<std::vector<float>> widest(static_cast<size_t>(radius + 1));
    widest[0] = ink;
    for (int w = 1; w <= radius; ++w) {
        const std::vector<float>& last = widest[static_cast<size_t>(w - 1)];
        std::vector<float>& next = widest[static_cast<size_t>(w)];
        next = last;
        for (int y = 0; y < PictureSize; ++y)
            for (int x = 0; x < PictureSize; ++x) {
                const auto i = static_cast<size_t>(y * PictureSize + x);
                if (x > 0)
                    next[i] = std::max(next[i], last[i - 1]);
                if (x + 1 < PictureSize)
                    next[i] = std::max(next[i], last[i + 1]);
            }
    }
    std::vector<float> grown(pixels, 0.0f);
    for (int dy = -radius; dy <= radius; ++dy) {
        const auto w = static_cast<size_t>(std::floor(std::sqrt(static_cast<float>(radius * radius - dy * dy))));
        for (int y = std::max(0, -dy); y < std::min(PictureSize, PictureSize - dy); ++y)
            for (int x = 0; x < PictureSize; ++x) {
                const auto i = static_cast<size_t>(y * PictureSize + x);
                grown[i] = std::max(grown[i], widest[w][static_cast<size_t>((y + dy) * PictureSize + x)]);
            }
    }
    for (float& a : grown)
        a = std::min(a, 1.0f);
    return grown;
}

// The picture's pixels; none when the font's pictogram cannot be drawn.
std::vector<std::uint8_t> Draw(const Style& style, unsigned dieColour)
{
    Coverage coverage;
    if (!Measure(style, coverage))
        return {};
    const int offset = (PictureSize - EmblemSize) / 2;
    auto at = [&](const std::vector<float>& layer, int x, int y) {
        x -= offset;
        y -= offset;
        if (x < 0 || y < 0 || x >= EmblemSize || y >= EmblemSize)
            return 0.0f;
        return layer[static_cast<size_t>(y * EmblemSize + x)];
    };
    // All the emblem's ink over the whole picture.
    const auto pixels = static_cast<size_t>(PictureSize * PictureSize);
    std::vector<float> ink(pixels, 0.0f);
    for (int y = 0; y < PictureSize; ++y)
        for (int x = 0; x < PictureSize; ++x)
            for (const auto& layer : coverage)
                ink[static_cast<size_t>(y * PictureSize + x)] += at(layer, x, y);
    const std::vector<float> outline = GrowByDisc(ink, OutlinePx);

    const glm::vec3 dark = Colour(style.Outline);
    const glm::vec3 inks[LayerCount] = {Colour(style.Fill), Colour(style.Accent), Colour(0xfffaf0), dark};
    const glm::vec3 tile = glm::mix(Colour(dieColour), inks[0], TileTint);
    Paint paint;
    for (int y = 0; y < PictureSize; ++y)
        for (int x = 0; x < PictureSize; ++x) {
            // Lighter at the top, like a glossy print lit from above.
            const float gloss = 0.38f * (1.0f - std::min(1.0f, static_cast<float>(y) / PictureSize * 1.6f));
            paint.Over(x, y, tile, TileCoverage(x, y));
            if (y >= ShadowDropPx)
                paint.Over(
                    x, y, dark * 0.5f, 0.3f * outline[static_cast<size_t>((y - ShadowDropPx) * PictureSize + x)]);
            paint.Over(x, y, dark, outline[static_cast<size_t>(y * PictureSize + x)]);
            for (int k = 0; k < LayerCount; ++k)
                paint.Over(x, y, glm::mix(inks[k], glm::vec3(1.0f), Layers[k] == Ink::Dark ? 0.0f : gloss),
                    at(coverage[static_cast<size_t>(k)], x, y));
        }
    return paint.ToBytes();
}

} // namespace

platform::Picture FacePicture(FacePictureKind kind, unsigned dieColour)
{
    // The pictures never change, so each is painted once a process, and only once a die shows it.
    static std::map<std::pair<FacePictureKind, unsigned>, std::shared_ptr<const Bitmap>> painted;
    const auto key = std::make_pair(kind, dieColour);
    auto found = painted.find(key);
    if (found == painted.end())
        found = painted
                    .emplace(key,
                        Bitmap::Painted(PictureSize, PictureSize,
                            [style = StyleOf(kind), dieColour] { return Draw(style, dieColour); }))
                    .first;
    return platform::Picture::Of(found->second);
}

} // namespace scenes
