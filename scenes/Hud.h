#pragma once

namespace platform {
class Scene;
}

namespace scenes {

struct SceneCore;

/// The counters every game scene shows at the top: coins, spins and the three shield places, with the
/// amount-won label under the coins. Wires them into the scene's hub.
void AddCounters(platform::Scene& scene, SceneCore& core);

/// The menus of the main scene (no coins, no rolls, spin reward, shield prize, treasure-hunt and attack
/// announcements), each with its close button, and the flying pieces of the spin effect.
void AddMainMenus(platform::Scene& scene, SceneCore& core);

} // namespace scenes
