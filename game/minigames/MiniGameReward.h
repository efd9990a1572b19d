#pragma once

#include <cstdint>
#include <vector>

#include "platform/random/Random.h"

/// The coins a mini-game pays at `level` (how often it was played before): the table's entry at that
/// level, or past the end of the table any of its entries, so later games still pay. The table must not
/// be empty.
inline std::int32_t MiniGameReward(const std::vector<std::int32_t>& table, std::int32_t level, platform::Random& random)
{
    const auto size = static_cast<std::int32_t>(table.size());
    const std::int32_t index = level >= 0 && level < size ? level : random.Range(0, size);
    return table[static_cast<std::size_t>(index)];
}
