#pragma once

#include <cstdint>

/// Numbers that several parts of the game must agree on, each written once.
namespace rules {

/// The opening rolls: the scripted prizes, the untimed spins, the hidden calendar and a quiet tutorial
/// all last for this many rolls; from the next one on, the game runs in full.
inline constexpr std::int32_t OpeningRolls = 40;
/// The most shields a player holds; a shield won beyond it is not kept.
inline constexpr std::int32_t MaxSheeld = 3;
/// The days of the reward calendar; taking the last one starts the week again.
inline constexpr std::int32_t CalendarDays = 7;

} // namespace rules
