#pragma once

class SettingsMenu;

namespace platform {
class Scene;
}

namespace scenes {

struct SceneCore;

/// The gear button at the right of the top bar, with the settings' controller on it. Made in the top bar's layer:
/// after the camera's drag area, which would otherwise take its taps, and before every card, which lies over it.
SettingsMenu& AddSettingsButton(platform::Scene& scene, SceneCore& core);

/// The settings card the gear opens: the music, sound and haptics toggles, the game's version and a close button.
void AddSettingsCard(platform::Scene& scene, SceneCore& core, SettingsMenu& menu);

} // namespace scenes
