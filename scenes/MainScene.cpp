#include "game/camera/CameraController.h"
#include "game/dice/DiceController.h"
#include "game/dice/DiceOfflineController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "scenes/SceneCore.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildMainScene(platform::Scene& scene)
{
    scene.ClearColor = {0.53f, 0.81f, 0.98f, 1.0f};
    SceneCore core = BuildSceneCore(scene, GameController::Mode::Building);
    GameController& game = *core.gameController;

    platform::SceneObject& house = scene.CreateObject("House");
    game.House = &house.GetNode();

    game.MainCameraObject = &scene.CreateObject("MainCameraObject");
    game.cameraController = &game.MainCameraObject->AddComponent<CameraController>();

    // The dice controllers sit on an object that stays active, so their sequences outlive a view switch.
    platform::SceneObject& dice = scene.CreateObject("DiceControllers");
    game.diceController = &dice.AddComponent<DiceController>();
    game.diceOfflineController = &dice.AddComponent<DiceOfflineController>();

    game.DiceObject = &scene.CreateObject("DiceObject");
    game.DiceObject->SetActive(false);
}

} // namespace scenes
