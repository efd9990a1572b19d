#include "game/dice/PrizeChoice.h"

#include "game/dice/Prizes.h"
#include "platform/random/Random.h"

namespace prize_choice {

namespace {
bool IsCompas(std::int32_t code)
{
    return prizes::AwardOf(code) == prizes::Award::Compasses;
}
bool IsBook(std::int32_t code)
{
    return prizes::AwardOf(code) == prizes::Award::Books;
}
} // namespace

std::int32_t Choose(std::int32_t diceLevel, const std::vector<std::int32_t>& diceRewards, bool compasDone,
    bool booksDone, platform::Random& random)
{
    // The table scripts a new player's first rolls; after it, and for a level a damaged save made
    // negative, every prize is left to chance.
    std::int32_t code = diceLevel >= 0 && static_cast<size_t>(diceLevel) < diceRewards.size()
        ? diceRewards[static_cast<size_t>(diceLevel)]
        : random.Range(0, prizes::CodeCount);

    // A finished quest's items are no prize any more. With both finished a quest prize is drawn again
    // once, from the codes below the shield; with one finished, until it is no longer that quest's.
    if (compasDone && booksDone) {
        if (IsCompas(code) || IsBook(code))
            code = random.Range(0, prizes::PrizeDefault);
    } else if (compasDone) {
        while (IsCompas(code))
            code = random.Range(0, prizes::CodeCount);
    } else if (booksDone) {
        while (IsBook(code))
            code = random.Range(0, prizes::CodeCount);
    }
    return code;
}

} // namespace prize_choice
