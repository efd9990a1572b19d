#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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

/// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, alpha, straight alpha).
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; ///< Width * Height * 4 bytes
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
