#pragma once

namespace platform {
class Scene;
}

namespace scenes {

struct SceneCore;

/// The gear button at the right of the top bar and the settings card it opens: the music, sound and
/// haptics toggles, the game's version and a close button.
void AddSettingsCard(platform::Scene& scene, SceneCore& core);

} // namespace scenes
