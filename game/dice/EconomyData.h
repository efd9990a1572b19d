#pragma once

#include <cstdint>
#include <vector>

/// The economy's tuning: the spin supply and the reward tables. Read-only for the game; made by the
/// asset loader from `EconomyData.json`.
class EconomyData {
public:
    /// Spins up to which the supply regenerates on the timer.
    std::int32_t maxSpin() const { return MaxSpin; }
    /// Seconds it takes to regenerate one spin.
    std::int32_t rollTime() const { return RollTime; }
    /// Coins a treasure hunt pays, by treasure-hunt level.
    const std::vector<std::int32_t>& thesusreHuntRewards() const { return ThesusreHuntRewards; }
    /// Coins an attack pays, by attack level.
    const std::vector<std::int32_t>& attackHuntRewards() const { return AttackHuntRewards; }
    /// The prize codes of a new player's first rolls, in order.
    const std::vector<std::int32_t>& diceRewards() const { return DiceRewards; }

private:
    friend class TuningAssets;

    std::int32_t MaxSpin = 0;
    std::int32_t RollTime = 0;
    std::vector<std::int32_t> ThesusreHuntRewards;
    std::vector<std::int32_t> AttackHuntRewards;
    std::vector<std::int32_t> DiceRewards;
};
