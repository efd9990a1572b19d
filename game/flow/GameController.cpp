#include "game/flow/GameController.h"

#include "game/camera/CameraController.h"
#include "game/dice/DiceController.h"
#include "game/dice/DiceOfflineController.h"
#include "game/minigames/CharacterControllerTH.h"
#include "game/minigames/THCameraController.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/core/Engine.h"
#include "platform/services/Analytics.h"

void GameController::Initialization()
{
    switch (mode) {
    case Mode::AttackMode:
        uIController->SetTHInfo(false);
        StartSequence("AttackModeIE", AttackModeIE());
        break;
    case Mode::TreasureHunt:
        uIController->SetTHInfo(false);
        characterControllerTH->SetStartState();
        tHCameraController->SetCamState("StartProhodka");
        StartSequence("TreasureHuntIE", TreasureHuntIE());
        break;
    case Mode::Building:
        cameraController->Initialization();
        StartHouse();
        diceOfflineController->Initialization();
        break;
    }
    // Any other stored value starts nothing.
}

void GameController::Roll()
{
    diceController->Roll();
}

void GameController::AnalyticsLevelStarted()
{
    StartSequence("AnalyticsLevelStartedIE", AnalyticsLevelStartedIE(Profile::buildGroupIndex()));
}

void GameController::AnalyticsLevelCompleted()
{
    StartSequence("AnalyticsLevelCompletedIE", AnalyticsLevelCompletedIE());
}

// Several of these may wait at once, so none stops its own name: each run just ends after its event.
platform::Sequence GameController::AnalyticsLevelStartedIE(int Index)
{
    platform::Analytics& analytics = GetEngine().GetAnalytics();
    co_await platform::WaitUntil([&analytics] { return analytics.IsInitialized(); });
    analytics.LevelStarted(Index + 1);
}

platform::Sequence GameController::AnalyticsLevelCompletedIE()
{
    platform::Analytics& analytics = GetEngine().GetAnalytics();
    co_await platform::WaitUntil([&analytics] { return analytics.IsInitialized(); });
    analytics.LevelCompleted();
}

// The house is restored and its view opened here once the house and its panel are built.
void GameController::StartHouse() {}

// The player picks a dig point, then the hunt returns to the main scene; the walk, the dig and the
// pay-out join here once the hunt's actors are built.
platform::Sequence GameController::TreasureHuntIE()
{
    co_await platform::WaitUntil([this] { return uIController->AimIndex != -1; });
    uIController->LoadMainScene();
}

// The player picks a target, then the attack returns to the main scene; the blast and the pay-out
// join here once the attack's actors are built.
platform::Sequence GameController::AttackModeIE()
{
    co_await platform::WaitUntil([this] { return uIController->AimIndex != -1; });
    uIController->LoadMainScene();
}
