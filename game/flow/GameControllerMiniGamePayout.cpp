#include "game/flow/GameController.h"

#include "game/minigames/MiniGameReward.h"
#include "game/state/Profile.h"
#include "game/state/SaveSystem.h"
#include "game/state/SharedRules.h"
#include "game/ui/Feedback.h"
#include "platform/core/Engine.h"
#include "platform/random/Random.h"

// The end of both mini-games: the prize menu shows what this game pays at its level, the coins go in,
// the level rises and the main scene comes back. The mini-game's sequence hands over to this one under
// its own name, so the game reads as one sequence until the scene is left.
platform::Sequence GameController::MiniGamePayoutIE(
    const std::vector<std::int32_t>& rewards, std::int32_t (*level)(), void (*setLevel)(std::int32_t))
{
    const std::int32_t THprizeValue = MiniGameReward(rewards, level(), GetEngine().GetRandom());
    feedback->SetPrizeValueCollectTxt(THprizeValue);
    co_await platform::WaitSeconds(ResultSeconds / 2);

    // The coins go into the profile first, so the counter counts up from the old balance to them.
    const std::int32_t before = Profile::money();
    Profile::AddMoney(THprizeValue);
    SaveSystem::ClearPendingPrize(); // the roll that won this mini-game is paid
    feedback->MoneyToString(before);
    setLevel(rules::Stepped(level(), 1));
    co_await platform::WaitSeconds(ResultSeconds / 2);

    feedback->LoadMainScene();
}
