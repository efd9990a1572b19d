#include "game/flow/ReloadingController.h"

#include "game/state/SaveSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void ReloadingController::LoadScene()
{
    // What the scene left behind is saved before the next one starts.
    if (SaveSystem::isInit())
        SaveSystem::SaveIfChanged();
    GetEngine().LoadScene(SceneIndex);
}

int ReloadingController::GetSceneIndex() const
{
    return GetEngine().ActiveSceneIndex();
}

void ReloadingController::DeactiveGameObject()
{
    Object().SetActive(false);
}
