#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// A set of colours that go together on one house, as 0xRRGGBB: the generated houses take every colour from
/// one of these, never from a random value.
struct HousePalette {
    std::string_view Name; ///< the word the player reads in the house's name ("Blue")
    std::uint32_t Wall;    ///< the walls' main colour
    std::uint32_t Trim;    ///< window frames, posts, railings
    std::uint32_t Roof;    ///< roof and caps
    std::uint32_t Door;    ///< door leaves, shutters
    std::uint32_t Accent;  ///< awnings, flags, bands, flowers by the door
    std::uint32_t Stone;   ///< foundation, chimney, paving
};

/// The palettes the generator chooses from, in a fixed order (a house keeps its palette by its index).
std::span<const HousePalette> HousePalettes();

/// Colours every palette shares: glass, plants, wood, water and the flowers of the beds.
namespace HouseColours {
inline constexpr std::uint32_t Glass = 0x8fd3f4;
inline constexpr std::uint32_t Leaf = 0x66bb6a;
inline constexpr std::uint32_t DarkLeaf = 0x43a047;
inline constexpr std::uint32_t Trunk = 0x8d6748;
inline constexpr std::uint32_t Wood = 0xa0785a;
inline constexpr std::uint32_t Soil = 0x6d4c41;
inline constexpr std::uint32_t Water = 0x4fc3f7;
inline constexpr std::uint32_t Pebble = 0xcfd8dc;
inline constexpr std::uint32_t Lamp = 0xfff59d;
inline constexpr std::uint32_t Iron = 0x455a64;
inline constexpr std::uint32_t Sand = 0xf3dfa2;
inline constexpr std::uint32_t Flowers[] = {0xf48fb1, 0xffee58, 0xce93d8, 0xff8a65, 0xffffff};
} // namespace HouseColours
