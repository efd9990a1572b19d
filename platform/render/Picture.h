#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The painter that paints these bitmaps ahead, for the scenes that start it beside their pictures.
#include "platform/render/PaintingAhead.h"

namespace platform {

/// The pictograms the game draws from its symbol font.
enum class Pictogram {
    None,
    Coin,
    Shield,
    Gem,
    Diamond,
    Bomb,
    Compass,
    Book,
    Chest,
    Hand,
    Calendar,
    Tick,
    Lock,
    Dice,
    Hammer,
    Home,
    Star,
    Close,
    Bolt,
    Gear,
    Music,
    Speaker,
    Phone,
};

struct BitmapPainter;

/// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, alpha, straight alpha), or
/// one byte a pixel for a coverage bitmap (Channels 1), drawn as white with that byte as its alpha.
/// A bitmap made by Painted has no pixels until they are first needed (Ready), so a run that draws
/// nothing never paints them; once they are on the GPU it lets them go (Release) and paints them again
/// if they are ever needed anew.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    /// Width * Height * Channels bytes; on a painted bitmap empty until Ready.
    mutable std::vector<std::uint8_t> Pixels;
    /// Set on a painted bitmap only.
    std::shared_ptr<BitmapPainter> Painter = nullptr;
    /// Bytes a pixel: 4 (RGBA) or 1 (coverage only).
    int Channels = 4;

    /// A `width` x `height` bitmap whose pixels `paint` returns when first needed; `paint` must give
    /// width * height * 4 bytes (anything else leaves the bitmap malformed) and may run on any thread.
    static std::shared_ptr<const Bitmap> Painted(
        int width, int height, std::function<std::vector<std::uint8_t>()> paint);
    /// The pixels, painted first when they are not there; safe from any thread.
    const std::vector<std::uint8_t>& Ready() const;
    /// Drops the pixels of a painted bitmap, which paints them again when next Ready; others keep theirs.
    void Release() const;
    /// Whether `pixels` are all of this bitmap's pixels: false for a bitmap whose pixels are not there yet
    /// (a picture still to be drawn) or are malformed, which nothing may read as a picture.
    bool IsWhole(const std::vector<std::uint8_t>& pixels) const;
};

/// What an image or a 3D face shows: nothing, a pictogram, or a bitmap. A value type that holds no
/// GPU resource; the renderer uploads what it needs when it first draws it.
struct Picture {
    Pictogram Glyph = Pictogram::None;
    std::shared_ptr<const Bitmap> Image; ///< used when Glyph is None

    /// A picture of a pictogram.
    static Picture Of(Pictogram glyph) { return Picture{glyph, nullptr}; }
    /// A picture of a bitmap, shared, never changed after this call.
    static Picture Of(std::shared_ptr<const Bitmap> image) { return Picture{Pictogram::None, std::move(image)}; }
    /// True when the picture shows something.
    bool IsSet() const { return Glyph != Pictogram::None || Image != nullptr; }
    bool operator==(const Picture&) const = default;
};

} // namespace platform
