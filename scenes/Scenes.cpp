/*
 * Returns the scene builders in build-index order, three of them as lambdas that hold `assets` by
 * reference until called.
 */
#include "scenes/Scenes.h"

namespace scenes {

std::vector<platform::SceneBuilder> BuildOrder(GameAssets& assets)
{
    return {BuildLaunchScene, [&assets](platform::Scene& scene) { BuildMainScene(scene, assets); },
        [&assets](platform::Scene& scene) { BuildTreasureHuntScene(scene, assets); },
        [&assets](platform::Scene& scene) { BuildAttackScene(scene, assets); }};
}

} // namespace scenes
