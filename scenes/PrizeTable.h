#pragma once

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

namespace scenes {

/// The prize table of the dice view: an info button "PrizeTableButton" on the dice panel's `info` opens the
/// card "PrizeTableMenu" over `canvas`, which shows what each of the sixteen prizes looks like on the dice
/// and what it pays; "PrizeTableMenuClose" closes it. The scene owns what is made.
void AddPrizeTable(platform::Scene& scene, platform::SceneObject& canvas, platform::SceneObject& info);

} // namespace scenes
