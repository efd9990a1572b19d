#include "scenes/Scenes.h"

namespace scenes {

std::vector<platform::SceneBuilder> BuildOrder()
{
    return {BuildLaunchScene, BuildMainScene, BuildTreasureHuntScene, BuildAttackScene};
}

} // namespace scenes
