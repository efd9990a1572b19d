#pragma once

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

class TutorialManager;
class UIController;

namespace scenes {

/// Builds the tutorial's hints and sets the hub's `tutorialManager` to it; call it once every other control
/// of the main scene is made, since it finds them by name and places each hint by the control's canvas rect.
/// Bouncing hands point at "BuildButton" (with a hold-to-build caption), the spin reward menu's
/// "SpinPrizeMenuClose", "RollButton", the bottom tabs (with a switch-views caption), "CalendarButton" (at
/// the right edge under the counters when there is none yet) and the calendar's first day. It also gives
/// the bottom bar's "DiceViewButton" its locked look: a plate in muted colours with a lock over it. Every
/// hint starts hidden; a control that is missing leaves its hint on the canvas. The scene owns what is made.
TutorialManager& AddTutorial(platform::Scene& scene, platform::SceneObject& canvas, UIController& ui);

} // namespace scenes
