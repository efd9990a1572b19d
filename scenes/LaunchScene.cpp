#include "game/flow/LaunchSplash.h"
#include "game/flow/LoadingSystem.h"
#include "game/flow/ReloadingController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildLaunchScene(platform::Scene& scene)
{
    scene.ClearColor = {0.98f, 0.80f, 0.45f, 1.0f};
    // Loads the saved progress as every scene does; there is no hub and no game controller here.
    scene.CreateObject("LoadingSystem").AddComponent<LoadingSystem>();
    auto& reloading = scene.CreateObject("ReloadingController").AddComponent<ReloadingController>();
    scene.CreateObject("Splash").AddComponent<LaunchSplash>().reloadingController = &reloading;
}

} // namespace scenes
