#pragma once

#include <vector>

#include "game/flow/SceneIndex.h"
#include "platform/core/Engine.h"

namespace platform {
class Scene;
}

namespace scenes {

struct GameAssets;

using scene_index::SceneIndex;

/// The launch scene: a splash that leads to the main scene.
void BuildLaunchScene(platform::Scene& scene);
/// The main scene: the house, the building view and the dice view.
void BuildMainScene(platform::Scene& scene, GameAssets& assets);
/// The treasure-hunt mini-game.
void BuildTreasureHuntScene(platform::Scene& scene, GameAssets& assets);
/// The attack mini-game.
void BuildAttackScene(platform::Scene& scene, GameAssets& assets);

/// Every scene's builder, by build index; `assets` must outlive the builders. Only the dice designer's
/// toggle writes to them (its scratch vectors).
std::vector<platform::SceneBuilder> BuildOrder(GameAssets& assets);

} // namespace scenes
