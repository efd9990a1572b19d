#include "game/minigames/CharacterControllerTH.h"
#include "game/minigames/THCameraController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildTreasureHuntScene(platform::Scene& scene)
{
    scene.ClearColor = Rgb(0xffe0b2);
    SceneCore core = BuildSceneCore(scene, GameController::Mode::TreasureHunt);
    GameController& game = *core.gameController;
    AddSun(scene, {48.0f, -30.0f, 0.0f});
    AddLandscape(scene, Rgb(0xf0d49a), 7.0f);
    // Mounds of sand where the chest may lie.
    auto mound
        = std::make_shared<platform::Mesh>(platform::MeshFactory::Flatten(platform::MeshFactory::Sphere(1.0f, 10, 6)));
    for (int i = 0; i < 3; ++i) {
        auto& heap
            = AddMesh(scene, "Mound", nullptr, mound, Rgb(0xe6c17a), {static_cast<float>(i - 1) * 3.5f, -0.35f, 2.0f});
        heap.Object().GetNode().SetLocalScale({1.3f, 0.7f, 1.3f});
    }
    game.characterControllerTH = &scene.CreateObject("Character").AddComponent<CharacterControllerTH>();
    platform::SceneObject& holder = scene.CreateObject("CameraHolder");
    game.tHCameraController = &holder.AddComponent<THCameraController>();
    platform::SceneObject& camera = scene.CreateObject("Camera", &holder);
    AddCamera(camera, {0, 7, -13}, {0, 1.2f, 2.0f}, 45.0f);
    FinishScene(core);
}

} // namespace scenes
