#include "game/flow/LoadingSystem.h"

#include "game/flow/GameController.h"
#include "game/state/SaveSystem.h"
#include "game/ui/UIController.h"

void LoadingSystem::Start()
{
    if (!IsInit)
        Initialization();
}

void LoadingSystem::Initialization()
{
    SaveSystem::Initialization();
    if (uIController)
        uIController->Initialization();
    if (gameController)
        gameController->Initialization();
    IsInit = true;
}

void LoadingSystem::OnApplicationFocus(bool focus)
{
    // Before the start-up the profile may still hold defaults; saving then would overwrite a real save.
    if (!focus && IsInit)
        SaveSystem::Save();
}
