#pragma once

namespace platform {
class Scene;
}

namespace scenes {

struct GameAssets;
struct SceneCore;

/// The dice view of the main scene: the arena with its three dice and their look under `DiceObject`
/// (active only in the dice view), and the dice controllers on an object of their own that stays
/// active, wired to the scene's hub and game controller.
void BuildDiceView(platform::Scene& scene, SceneCore& core, GameAssets& assets);

} // namespace scenes
