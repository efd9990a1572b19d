#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Picture.h"

class MoneyEffect;

namespace platform {
class Node;
class Scene;
class SceneObject;
} // namespace platform

namespace scenes {

struct SceneCore;

/// The counters every game scene shows at the top: coins, spins and the three shield places, with the
/// amount-won label under the coins. Wires them into the scene's hub.
void AddCounters(platform::Scene& scene, SceneCore& core);

/// The menus of the main scene (no coins, no rolls, spin reward, shield prize, treasure-hunt and attack
/// announcements), each with its close button, and the flying pieces of the spin effect.
void AddMainMenus(platform::Scene& scene, SceneCore& core);

/// `count` flying pieces of `picture` under `parent`: each leaps from the middle of `parent` out to a point
/// on an ellipse of radii `spread` (reference pixels), then flies to `counter` and goes out there.
std::vector<MoneyEffect*> AddFlyingPieces(platform::Scene& scene, platform::SceneObject& parent, const std::string& name,
    int count, platform::Picture picture, glm::vec4 colour, glm::vec2 spread, platform::Node& counter);

} // namespace scenes
