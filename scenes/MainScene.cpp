#include "game/camera/CameraController.h"
#include "game/dice/DiceController.h"
#include "game/dice/DiceOfflineController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"
#include "scenes/Scenes.h"
#include <cmath>

namespace scenes {

namespace {

// The plot where the house will stand: a bed of packed earth with a low fence and a path to the front.
void AddPlot(platform::Scene& scene, platform::SceneObject& house)
{
    using platform::MeshFactory::Box;
    using platform::MeshFactory::RoundedBox;
    platform::SceneObject& plot = scene.CreateObject("Plot");
    AddMesh(scene, "Earth", &plot, std::make_shared<platform::Mesh>(RoundedBox({10, 0.3f, 10}, 0.12f)), Rgb(0xd7b98e),
        {0, 0.15f, 0});
    auto post = std::make_shared<platform::Mesh>(RoundedBox({0.22f, 0.8f, 0.22f}, 0.05f));
    auto rail = std::make_shared<platform::Mesh>(Box({1.0f, 0.1f, 0.06f}));
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i <= 10; ++i) {
            const float along = -5.0f + static_cast<float>(i);
            if (side == 0 && std::abs(along) < 1.5f)
                continue; // the gap for the path
            const glm::vec3 at = side == 0 ? glm::vec3(along, 0.4f, -5.3f)
                : side == 1                ? glm::vec3(along, 0.4f, 5.3f)
                : side == 2                ? glm::vec3(-5.3f, 0.4f, along)
                                           : glm::vec3(5.3f, 0.4f, along);
            AddMesh(scene, "Post", &plot, post, Rgb(0xfff8e1), at);
            if (i < 10 && !(side == 0 && std::abs(along + 0.5f) < 1.5f)) {
                const glm::vec3 step = side < 2 ? glm::vec3(0.5f, 0.15f, 0) : glm::vec3(0, 0.15f, 0.5f);
                AddMesh(scene, "Rail", &plot, rail, Rgb(0xfff8e1), at + step, {0, side < 2 ? 0.0f : 90.0f, 0});
            }
        }
    }
    auto stone = std::make_shared<platform::Mesh>(RoundedBox({1.1f, 0.12f, 0.7f}, 0.05f));
    for (int i = 0; i < 5; ++i)
        AddMesh(scene, "PathStone", &plot, stone, Rgb(0xcfd8dc),
            {(i % 2 == 0 ? 0.15f : -0.15f), 0.06f, -5.8f - static_cast<float>(i) * 0.9f});
    house.GetNode().SetLocalPosition({0, 0.3f, 0});
}

} // namespace

void BuildMainScene(platform::Scene& scene)
{
    scene.ClearColor = Rgb(0x9ed8f7);
    SceneCore core = BuildSceneCore(scene, GameController::Mode::Building);
    GameController& game = *core.gameController;

    platform::SceneObject& house = scene.CreateObject("House");
    game.House = &house.GetNode();
    AddSun(scene);
    AddLandscape(scene, Rgb(0x7fb850), 9.0f);
    AddPlot(scene, house);

    game.MainCameraObject = &scene.CreateObject("MainCameraObject");
    AddCamera(*game.MainCameraObject, {0, 9.5f, -21}, {0, 2.2f, 0}, 40.0f);
    game.cameraController = &game.MainCameraObject->AddComponent<CameraController>();

    // The dice controllers sit on an object that stays active, so their sequences outlive a view switch.
    platform::SceneObject& dice = scene.CreateObject("DiceControllers");
    game.diceController = &dice.AddComponent<DiceController>();
    game.diceOfflineController = &dice.AddComponent<DiceOfflineController>();

    game.DiceObject = &scene.CreateObject("DiceObject");
    game.DiceObject->SetActive(false);
    FinishScene(core);
}

} // namespace scenes
