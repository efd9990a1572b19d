#include "game/ui/UIController.h"

#include "game/flow/ReloadingController.h"
#include "platform/core/SceneObject.h"

void UIController::Initialization()
{
    BlackoutOff->SetActive(true);
    // The counters, the shield display, the calendar and the tutorial join here as they are built.
}

void UIController::SetBlackOutOn()
{
    BlackoutOn->SetActive(true);
}

void UIController::LoadMainScene()
{
    reloadingController->SceneIndex = 1;
    SetBlackOutOn();
}

// The mini-game's choice panel is not built yet.
void UIController::SetTHInfo(bool state)
{
    (void)state;
}
