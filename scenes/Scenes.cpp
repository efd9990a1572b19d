#include "scenes/Scenes.h"

#include "game/state/PlayerSettings.h"
#include "platform/core/Scene.h"

namespace scenes {

namespace {

// The player's sound settings hold from the first sound a scene makes as it is built (a hint's chime), not
// only from its loading system's start.
platform::SceneBuilder WithSettingsApplied(platform::SceneBuilder build)
{
    return [build = std::move(build)](platform::Scene& scene) {
        player_settings::ApplyToAudio(scene.GetEngine());
        build(scene);
    };
}

} // namespace

std::vector<platform::SceneBuilder> BuildOrder(GameAssets& assets)
{
    return {WithSettingsApplied(BuildLaunchScene),
        WithSettingsApplied([&assets](platform::Scene& scene) { BuildMainScene(scene, assets); }),
        WithSettingsApplied([&assets](platform::Scene& scene) { BuildTreasureHuntScene(scene, assets); }),
        WithSettingsApplied([&assets](platform::Scene& scene) { BuildAttackScene(scene, assets); })};
}

} // namespace scenes
