#include "platform/render/text/Pictograms.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/render/text/Font.h"
#include "platform/render/text/FontLibrary.h"

namespace platform {

namespace {

struct PictogramInfo {
    std::string_view name;
    char32_t codePoint;
};

// Font Awesome 4 code points.
constexpr PictogramInfo Pictograms[PictogramCount] = {
    {"none", 0}, {"coin", 0xF155}, // usd, stamped on a drawn coin
    {"shield", 0xF132},            // shield
    {"gem", 0xF219},               // diamond (the cut gem)
    {"diamond", 0},                // drawn: the card suit's rhombus
    {"bomb", 0xF1E2},              // bomb
    {"compass", 0xF14E},           // compass
    {"book", 0xF02D},              // book
    {"chest", 0xF187},             // archive
    {"hand", 0xF25A},              // hand-pointer-o
    {"calendar", 0xF073},          // calendar
    {"tick", 0xF00C},              // check
    {"lock", 0xF023},              // lock
    {"dice", 0xF1B2},              // cube
    {"hammer", 0xF0E3},            // gavel
    {"home", 0xF015},              // home
    {"star", 0xF005},              // star
    {"close", 0xF00D},             // times
    {"bolt", 0xF0E7},              // bolt
    {"gear", 0xF013},              // cog
    {"music", 0xF001},             // music
    {"speaker", 0xF028},           // volume-up
    {"phone", 0xF10B},             // mobile
};

// Shares of the bitmap's size left empty on each side, so pictograms of one size look alike.
constexpr float GlyphMargin = 0.06f;

// Pictures painted on worker threads draw pictograms too, while the interface draws its own. Taken again
// from inside: the coin draws its sign, and loading the fonts forgets the cache.
std::recursive_mutex cacheLock;

std::map<std::pair<Pictogram, int>, std::shared_ptr<const Bitmap>>& Cache()
{
    static std::map<std::pair<Pictogram, int>, std::shared_ptr<const Bitmap>> cache;
    return cache;
}

float Coverage(float signedDistancePx)
{
    return std::clamp(0.5f - signedDistancePx, 0.0f, 1.0f);
}

std::shared_ptr<Bitmap> ClearSquare(int sizePx)
{
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->Width = bitmap->Height = sizePx;
    bitmap->Channels = 1;
    bitmap->Pixels.resize(static_cast<std::size_t>(sizePx) * sizePx, 0);
    return bitmap;
}

// A coin in one colour: a disc with a thin groove near its rim and the sign cut out of its face.
std::shared_ptr<Bitmap> DrawCoin(const Font& font, int sizePx)
{
    auto bitmap = ClearSquare(sizePx);
    const auto sign = font.RenderFitted(font.GlyphIndex(PictogramCodePoint(Pictogram::Coin)), sizePx, 0.27f);
    const float centre = static_cast<float>(sizePx) * 0.5f;
    const float radius = static_cast<float>(sizePx) * (0.5f - GlyphMargin);
    const float grooveRadius = radius * 0.8f;
    const float grooveHalfWidth = std::max(radius * 0.04f, 0.5f);
    for (int y = 0; y < sizePx; ++y)
        for (int x = 0; x < sizePx; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * sizePx + x;
            const float distance
                = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
            float alpha = Coverage(distance - radius);
            alpha *= 1.0f - Coverage(std::abs(distance - grooveRadius) - grooveHalfWidth);
            if (sign)
                alpha *= 1.0f - static_cast<float>(sign->Pixels[i]) / 255.0f;
            bitmap->Pixels[i] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    return bitmap;
}

// The card suit: a rhombus a little taller than wide.
std::shared_ptr<Bitmap> DrawDiamond(int sizePx)
{
    auto bitmap = ClearSquare(sizePx);
    const float centre = static_cast<float>(sizePx) * 0.5f;
    const float halfHeight = static_cast<float>(sizePx) * (0.5f - GlyphMargin);
    const float halfWidth = halfHeight * 0.72f;
    // Distance to the nearest edge of |x|/w + |y|/h = 1, in pixels.
    const float edgeScale = halfWidth * halfHeight / std::hypot(halfWidth, halfHeight);
    for (int y = 0; y < sizePx; ++y)
        for (int x = 0; x < sizePx; ++x) {
            const float dx = std::abs(static_cast<float>(x) + 0.5f - centre);
            const float dy = std::abs(static_cast<float>(y) + 0.5f - centre);
            const float distance = (dx / halfWidth + dy / halfHeight - 1.0f) * edgeScale;
            const std::size_t i = static_cast<std::size_t>(y) * sizePx + x;
            bitmap->Pixels[i] = static_cast<std::uint8_t>(std::lround(Coverage(distance) * 255.0f));
        }
    return bitmap;
}

} // namespace

std::string_view PictogramName(Pictogram glyph)
{
    const int index = static_cast<int>(glyph);
    return index >= 0 && index < PictogramCount ? Pictograms[index].name : std::string_view("unknown");
}

char32_t PictogramCodePoint(Pictogram glyph)
{
    const int index = static_cast<int>(glyph);
    return index >= 0 && index < PictogramCount ? Pictograms[index].codePoint : 0;
}

std::shared_ptr<const Bitmap> RenderPictogram(Pictogram glyph, int sizePx)
{
    if (glyph == Pictogram::None || sizePx < 1 || static_cast<int>(glyph) >= PictogramCount)
        return nullptr;
    const std::lock_guard lock(cacheLock);
    if (auto found = Cache().find({glyph, sizePx}); found != Cache().end())
        return found->second;
    // Loading the fonts on first use clears the cache, so the entry is made only once the picture exists.
    std::string error;
    const FontLibrary* fonts = FontLibrary::InstalledOrDefault(error);
    if (!fonts)
        return nullptr;
    const Font& font = fonts->Pictograms();
    std::shared_ptr<Bitmap> bitmap;
    if (glyph == Pictogram::Coin)
        bitmap = DrawCoin(font, sizePx);
    else if (glyph == Pictogram::Diamond)
        bitmap = DrawDiamond(sizePx);
    else
        bitmap = font.RenderFitted(font.GlyphIndex(PictogramCodePoint(glyph)), sizePx, GlyphMargin);
    if (!bitmap) // no ink at all: still a clear picture of the size asked for
        bitmap = ClearSquare(sizePx);
    std::shared_ptr<const Bitmap> picture = std::move(bitmap);
    Cache()[{glyph, sizePx}] = picture;
    return picture;
}

void ForgetRenderedPictograms()
{
    const std::lock_guard lock(cacheLock);
    Cache().clear();
}

} // namespace platform
