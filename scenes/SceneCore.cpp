#include "scenes/SceneCore.h"

#include "game/flow/LoadingSystem.h"
#include "game/flow/ReloadingController.h"
#include "game/ui/FadeCover.h"
#include "game/ui/UIController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace scenes {

namespace {
constexpr double FadeSeconds = 0.5;
}

SceneCore BuildSceneCore(platform::Scene& scene, GameController::Mode mode)
{
    SceneCore core;
    // The start-up chain comes first so that its Start runs before any other component's.
    core.loadingSystem = &scene.CreateObject("LoadingSystem").AddComponent<LoadingSystem>();
    core.reloadingController = &scene.CreateObject("ReloadingController").AddComponent<ReloadingController>();

    core.canvas = &scene.CreateObject("Canvas");
    core.uIController = &core.canvas->AddComponent<UIController>();
    core.gameController = &scene.CreateObject("GameController").AddComponent<GameController>();
    core.gameController->mode = mode;
    core.gameController->uIController = core.uIController;

    UIController& ui = *core.uIController;
    ui.gameController = core.gameController;
    ui.reloadingController = core.reloadingController;

    ui.UIBlocker = &scene.CreateObject("UIBlocker", core.canvas);
    ui.UIBlocker->SetActive(false);

    ui.BlackoutOff = &scene.CreateObject("BlackoutOff", core.canvas);
    auto& fadeIn = ui.BlackoutOff->AddComponent<FadeCover>();
    fadeIn.direction = FadeCover::Direction::In;
    fadeIn.Duration = FadeSeconds;
    fadeIn.HideWhenDone = true;
    ui.BlackoutOff->SetActive(false);

    ui.BlackoutOn = &scene.CreateObject("BlackoutOn", core.canvas);
    auto& fadeOut = ui.BlackoutOn->AddComponent<FadeCover>();
    fadeOut.direction = FadeCover::Direction::Out;
    fadeOut.Duration = FadeSeconds;
    ReloadingController* reloading = core.reloadingController;
    fadeOut.OnFinished = [reloading] { reloading->LoadScene(); };
    ui.BlackoutOn->SetActive(false);

    core.loadingSystem->uIController = core.uIController;
    core.loadingSystem->gameController = core.gameController;
    return core;
}

} // namespace scenes
