#include "scenes/Scenes.h"

namespace scenes {

std::vector<platform::SceneBuilder> BuildOrder(GameAssets& assets)
{
    return {BuildLaunchScene, [&assets](platform::Scene& scene) { BuildMainScene(scene, assets); },
        BuildTreasureHuntScene, BuildAttackScene};
}

} // namespace scenes
