#pragma once

#include <cstdint>

/// One step of a collecting quest: collect `CountToReward` items to be paid `Count` coins or spins.
struct PrizeTier {
    /// What a tier pays.
    enum class PrizeType { Coins = 0, Spins = 1 };

    std::int32_t CountToReward = 0;
    PrizeType Type = PrizeType::Coins;
    std::int32_t Count = 0;

    /// Items needed to complete the tier.
    std::int32_t countToReward() const { return CountToReward; }
    /// Whether the tier pays coins or spins.
    PrizeType type() const { return Type; }
    /// How many coins or spins the tier pays.
    std::int32_t count() const { return Count; }
};
