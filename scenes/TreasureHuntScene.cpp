#include "game/minigames/CharacterControllerTH.h"
#include "game/minigames/THCameraController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "scenes/SceneCore.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildTreasureHuntScene(platform::Scene& scene)
{
    scene.ClearColor = {0.96f, 0.87f, 0.62f, 1.0f};
    SceneCore core = BuildSceneCore(scene, GameController::Mode::TreasureHunt);
    GameController& game = *core.gameController;
    game.characterControllerTH = &scene.CreateObject("Character").AddComponent<CharacterControllerTH>();
    game.tHCameraController = &scene.CreateObject("CameraHolder").AddComponent<THCameraController>();
}

} // namespace scenes
