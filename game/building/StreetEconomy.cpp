#include "game/building/StreetEconomy.h"

#include <algorithm>
#include <cmath>

#include "game/state/SharedRules.h"

// How long a house takes. A player who plays a quarter of an hour a day rolls about 320 times in it (the bot rolls 290
// to 370 times, a mini-game after one roll in eight among them). From the farm on the time, not the spins, is what runs
// out, since a day brings more spins than that: 55 from the timer (50 while away, 5 while playing), 70 a day from the
// calendar on average, about 0.3 a roll from the quests, and a house's 300 or so from its groups. A roll pays about
// 2,600 coins on average: 1,050 from the six coin prizes, 1,450 from the two mini-games (each one roll in sixteen,
// their tables' means 12,400 and 10,800), and about 110 from the quests' coins in their first round; the calendar adds
// about 62,000 a day. So a day earns about 0.96 M coins, and house 3, at 1.6 M, takes a little under two days. The
// quests' coins grow with their rounds (a round of each quest takes one and a half to two days) up to ten times the
// first, and a day's earnings with them up to about 1.22 M: the houses' prices grow by the same third on the same
// curve, so a house takes as long at house 50 as at house 5. A player who plays less, and runs out of spins, has more
// spins from the dearer houses to roll for them.

namespace {

// The first house after the hand-made farm, where the curve starts.
constexpr int FirstGeneratedHouse = 3;
constexpr int Groups = 10;
// House 3 asks a little more than the farm (1.51 M); later houses up to a third more.
constexpr double FirstHouseCoins = 1'600'000.0;
constexpr double HouseCoinsCap = 1.35;
// Spins of a whole house at house 3, a little more than the farm's 269; they grow with the prices.
constexpr double FirstHouseSpins = 280.0;
// Each group asks 28 % more than the one before, as the hand-made houses do: the first group is quick to
// finish, the last ten times dearer.
constexpr double GroupRise = 1.28;
// A group's last object costs this much more than its first.
constexpr double LastOverFirst = 1.5;

int StepsOf(int houseNumber)
{
    return std::max(0, houseNumber - FirstGeneratedHouse);
}

// `base` to the power `exponent` by multiplications alone, which round alike on every target, where the
// library's pow may differ in its last bit between the desktop and the browser.
double Power(double base, int exponent)
{
    double result = 1.0;
    for (; exponent > 0; exponent /= 2, base *= base)
        if (exponent % 2 == 1)
            result *= base;
    return result;
}

// The group's part of the house's coins: 1.28^g over the sum of all ten.
double CoinShare(int group)
{
    double sum = 0.0;
    for (int g = 0; g < Groups; ++g)
        sum += Power(GroupRise, g);
    return Power(GroupRise, group) / sum;
}

// The group's part of the house's spins: 4 + g over their sum, 14 to 42 spins at house 3 as at the farm.
double SpinShare(int group)
{
    return (4.0 + group) / (4.0 * Groups + Groups * (Groups - 1) / 2.0);
}

} // namespace

double GrowthAfter(int steps, double cap)
{
    return 1.0 + (cap - 1.0) * (1.0 - Power(0.9, std::max(0, steps)));
}

std::int64_t HouseCoins(int houseNumber)
{
    return std::llround(FirstHouseCoins * GrowthAfter(StepsOf(houseNumber), HouseCoinsCap));
}

GroupEconomy EconomyOf(int houseNumber, int group, int objects)
{
    group = std::clamp(group, 0, Groups - 1);
    objects = std::max(1, objects);
    const double growth = GrowthAfter(StepsOf(houseNumber), HouseCoinsCap);
    const double coins = FirstHouseCoins * growth * CoinShare(group);
    // Prices from `first` rising evenly to LastOverFirst times it add up to objects x the mean of the two; a
    // group of one object asks it all at once.
    const double mean = objects > 1 ? (1.0 + LastOverFirst) / 2.0 : 1.0;
    const double first = coins / (objects * mean);

    GroupEconomy economy;
    economy.StartCost = rules::Saturated(std::llround(first));
    economy.CostCoef
        = objects > 1 ? static_cast<float>((LastOverFirst - 1.0) * economy.StartCost / (objects - 1)) : 0.0f;
    economy.SpinValue = rules::Saturated(std::llround(FirstHouseSpins * growth * SpinShare(group)));
    return economy;
}

// The reward of a finished house grows on the street's own curve from the first house on, so that the
// hand-made houses pay one too; it stays a treat beside a house's price, a few hours of play at most.
HouseReward HouseRewardOf(int houseNumber)
{
    constexpr double FirstCoins = 25'000.0;
    constexpr double FirstSpins = 20.0;
    const int steps = std::max(0, houseNumber);
    HouseReward reward;
    reward.Coins = rules::Saturated(1000 * std::llround(FirstCoins * GrowthAfter(steps, 4.0) / 1000.0));
    reward.Spins = rules::Saturated(std::llround(FirstSpins * GrowthAfter(steps, 2.5)));
    return reward;
}
