#include "game/dice/PrizeChoice.h"

#include "platform/random/Random.h"

namespace prize_choice {

namespace {
bool IsCompas(std::int32_t code)
{
    return code >= 10 && code <= 12;
}
bool IsBook(std::int32_t code)
{
    return code >= 13 && code <= 15;
}
} // namespace

std::int32_t Choose(std::int32_t diceLevel, const std::vector<std::int32_t>& diceRewards, bool compasDone,
    bool booksDone, platform::Random& random)
{
    // The table scripts a new player's first rolls; after it, and for a level a damaged save made
    // negative, every prize is left to chance.
    std::int32_t code = diceLevel >= 0 && static_cast<size_t>(diceLevel) < diceRewards.size()
        ? diceRewards[static_cast<size_t>(diceLevel)]
        : random.Range(0, 16);

    // A finished quest's items are no prize any more. With both finished a quest prize is drawn again
    // once, from the codes below the shield; with one finished, until it is no longer that quest's.
    if (compasDone && booksDone) {
        if (IsCompas(code) || IsBook(code))
            code = random.Range(0, 9);
    } else if (compasDone) {
        while (IsCompas(code))
            code = random.Range(0, 16);
    } else if (booksDone) {
        while (IsBook(code))
            code = random.Range(0, 16);
    }
    return code;
}

} // namespace prize_choice
