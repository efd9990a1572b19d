#include "game/flow/LoadingSystem.h"

#include "game/flow/GameController.h"
#include "game/state/SaveSystem.h"
#include "game/ui/UIController.h"
#include "platform/core/Scene.h"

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

// Progress reaches the disk soon after it is made, so a crash or a kill takes back at most a second of play.
void LoadingSystem::Update()
{
    if (IsInit)
        SaveSystem::SaveSoon(GetScene().DeltaTime());
}

void LoadingSystem::OnApplicationFocus(bool focus)
{
    // Before the start-up the profile may still hold defaults; saving then would overwrite a real save.
    if (!focus && IsInit)
        SaveSystem::Save();
}
