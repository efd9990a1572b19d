#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Numbers that several parts of the game must agree on, each written once.
namespace rules {

/// The opening rolls: the scripted prizes, the untimed spins, the hidden calendar and a quiet tutorial
/// all last for this many rolls; from the next one on, the game runs in full.
inline constexpr std::int32_t OpeningRolls = 40;
/// The most shields a player holds; a shield won beyond it is not kept.
inline constexpr std::int32_t MaxSheeld = 3;
/// The days of the reward calendar; taking the last one starts the week again.
inline constexpr std::int32_t CalendarDays = 7;

/// `value` held within the 32-bit range: every stored counter is a 32-bit integer, and one at the top of it
/// stays there rather than wrapping round to a negative count.
inline constexpr std::int32_t Saturated(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

/// A stored counter stepped by `step` (less when negative), held within the 32-bit range.
inline constexpr std::int32_t Stepped(std::int32_t value, std::int32_t step)
{
    return Saturated(static_cast<std::int64_t>(value) + step);
}

} // namespace rules
