#pragma once

#include <cstdint>

/// What a group of a generated house costs and pays.
struct GroupEconomy {
    std::int32_t StartCost = 0; ///< coins asked for the group's first object
    float CostCoef = 0.0f;      ///< coins added to the price after each object of the group
    std::int32_t SpinValue = 0; ///< spins paid when the group is finished
};

/// The prices and spins of group `group` (0 to 9) of house `houseNumber` of the street (0 the first; the
/// hand-made houses come first and keep their own tables): they rise from house to house, then flatten, and
/// stay far below the 32-bit limits at any house number.
GroupEconomy EconomyOf(int houseNumber, int group);
