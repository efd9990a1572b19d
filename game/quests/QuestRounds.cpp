#include "game/quests/QuestRounds.h"

#include <algorithm>
#include <cmath>

#include "game/building/StreetEconomy.h"
#include "game/state/SharedRules.h"

namespace {

// The quests' coins keep pace with the houses' prices, which they help to pay: a round of each quest takes
// about as long as a house, and ten times the first round's coins add the third to a day's earnings that
// the prices rise by. Spins grow less: a quest's spins pay for about a quarter of the rolls that fill it,
// and at more than one spin a roll the spins would pay for themselves.
constexpr double CoinsCap = 10.0;
constexpr double SpinsCap = 1.5;

// `amount` to two significant figures (17,200 reads 17,000; 95 stays 95), never less than `least`.
std::int32_t TwoFigures(double amount, std::int32_t least)
{
    std::int64_t whole = std::llround(amount);
    std::int64_t scale = 1;
    while (whole / scale >= 100)
        scale *= 10;
    whole = (whole + scale / 2) / scale * scale;
    return rules::Saturated(std::max<std::int64_t>(whole, least));
}

} // namespace

PrizeTier TierOfRound(const PrizeTier& tier, std::int32_t round)
{
    const int steps = std::max(round, FirstQuestRound) - FirstQuestRound;
    PrizeTier paid = tier;
    if (tier.type() == PrizeTier::PrizeType::Coins) {
        paid.Count = TwoFigures(tier.count() * GrowthAfter(steps, CoinsCap), tier.count());
    } else {
        const std::int64_t spins = std::llround(tier.count() * GrowthAfter(steps, SpinsCap));
        paid.Count = rules::Saturated(std::max<std::int64_t>(spins, tier.count()));
    }
    return paid;
}
