#include "game/flow/GameController.h"

#include "game/ui/UIController.h"

// The player picks a dig point, then the hunt returns to the main scene; the walk, the dig and the
// pay-out join here once the hunt's actors are built.
platform::Sequence GameController::TreasureHuntIE()
{
    co_await platform::WaitUntil([this] { return uIController->AimIndex != -1; });
    uIController->LoadMainScene();
}
