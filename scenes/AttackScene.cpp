#include "platform/core/Scene.h"
#include "scenes/SceneCore.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildAttackScene(platform::Scene& scene)
{
    scene.ClearColor = {0.78f, 0.62f, 0.86f, 1.0f};
    BuildSceneCore(scene, GameController::Mode::AttackMode);
}

} // namespace scenes
