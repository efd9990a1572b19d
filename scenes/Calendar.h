#pragma once

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

class DailyRewardModule;
class UIController;

namespace scenes {

/// Builds the daily reward calendar on `canvas`: the round "CalendarButton" at the right edge under the top
/// counters, and the modal "DailyRewardMenu" (closed) with its seven day buttons "RewardButton0" to
/// "RewardButton6" (day 1 to day 7; each claims its own day) and its close button "DailyRewardMenuClose".
/// Sets the hub's `dailyRewardModule`, so the hub sets the calendar up when the scene starts. Add it after the
/// panels it must cover and before the reward menus that open when a day is claimed. The scene owns what is
/// made.
DailyRewardModule& AddCalendar(platform::Scene& scene, platform::SceneObject& canvas, UIController& ui);

} // namespace scenes
