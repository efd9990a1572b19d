#pragma once

/// The build indices of the game's scenes: the game loads them by these, the scene list builds them in
/// this order.
namespace scene_index {
enum SceneIndex : int { Launch = 0, Main = 1, TreasureHunt = 2, Attack = 3 };
} // namespace scene_index
