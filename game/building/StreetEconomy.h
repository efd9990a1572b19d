#pragma once

#include <cstdint>

/// What a group of a generated house costs and pays.
struct GroupEconomy {
    std::int32_t StartCost = 0; ///< coins asked for the group's first object
    float CostCoef = 0.0f;      ///< coins added to the price after each object of the group
    std::int32_t SpinValue = 0; ///< spins paid when the group is finished
};

/// The objects of a group when the caller does not say: the middle of what a generated group holds.
inline constexpr int TypicalGroupObjects = 12;

/// How every reward of the street without end grows: 1 at step 0, then each step adds a tenth of what is
/// left up to `cap`, so it rises quickly at first, flattens, and never passes `cap`. Negative steps are 0.
double GrowthAfter(int steps, double cap);

/// The coins all ten groups of generated house `houseNumber` ask together (each group as EconomyOf makes it
/// for the objects it holds, before the truncation of each price): a little more than the hand-made farm at
/// house 3, rising to a third more and flat from about house 40 on. Any house number is sound.
std::int64_t HouseCoins(int houseNumber);

/// The prices and spins of group `group` (0 to 9) of house `houseNumber` of the street (0 the first; the
/// hand-made houses come first and keep their own tables), for a group of `objects` objects: a group's
/// prices add up to its share of HouseCoins whatever its objects, its last object costing half as much
/// again as its first, and its spins rise with the house's prices. Every value stays far below the 32-bit
/// limits at any house number; a group outside 0 to 9 is taken as the nearest.
GroupEconomy EconomyOf(int houseNumber, int group, int objects = TypicalGroupObjects);

/// What finishing a house pays on top of its groups' spins.
struct HouseReward {
    std::int32_t Coins = 0;
    std::int32_t Spins = 0;
};

/// The reward for finishing house `houseNumber` (0 the first, any number sound): 25,000 coins and 20 spins
/// for the first, growing down the street to at most 100,000 coins and 50 spins, coins in whole thousands.
HouseReward HouseRewardOf(int houseNumber);
