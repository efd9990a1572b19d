#pragma once

#include <cstdint>
#include <vector>

namespace platform {
class Random;
}

/// Which prize a roll wins, decided before the dice move.
namespace prize_choice {

/// The prize code of the roll made with `diceLevel` rolls before it: the scripted entry of `diceRewards`
/// while the level is inside the table, else a random code in [0, 16); then the prizes of a finished
/// quest are drawn again. May return a code outside 0 to 15 only when the table holds one.
std::int32_t Choose(std::int32_t diceLevel, const std::vector<std::int32_t>& diceRewards, bool compasDone,
    bool booksDone, platform::Random& random);

} // namespace prize_choice
