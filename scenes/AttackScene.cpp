#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshFactory.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildAttackScene(platform::Scene& scene)
{
    scene.ClearColor = Rgb(0xc5cae9);
    SceneCore core = BuildSceneCore(scene, GameController::Mode::AttackMode);
    AddSun(scene, {55.0f, 40.0f, 0.0f});
    AddLandscape(scene, Rgb(0x8fbf5a), 8.0f);
    // The neighbour's plot, where the target house stands.
    AddMesh(scene, "Plot", nullptr,
        std::make_shared<platform::Mesh>(platform::MeshFactory::RoundedBox({9, 0.3f, 9}, 0.12f)), Rgb(0xcfb48a),
        {0, 0.15f, 3.0f});
    platform::SceneObject& camera = scene.CreateObject("Camera");
    AddCamera(camera, {0, 8, -13}, {0, 1.5f, 3.0f}, 45.0f);
    FinishScene(core);
}

} // namespace scenes
