#include "game/flow/ReloadingController.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void ReloadingController::LoadScene()
{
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
