#include "game/flow/GameController.h"

#include "game/ui/UIController.h"

// The player picks a target, then the attack returns to the main scene; the blast and the pay-out
// join here once the attack's actors are built.
platform::Sequence GameController::AttackModeIE()
{
    co_await platform::WaitUntil([this] { return uIController->AimIndex != -1; });
    uIController->LoadMainScene();
}
