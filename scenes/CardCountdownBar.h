#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

class CardCountdown;

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

namespace scenes {

/// Puts a countdown bar at the foot of `card` (of `cardSize` reference pixels), in place of a button, that
/// empties over `seconds` each time `menu` opens; with a `lead`, the bar also reads "`lead` N" and then
/// `done`. Returns the countdown, owned by `menu`.
CardCountdown& AddCardCountdown(platform::Scene& scene, platform::SceneObject& menu, platform::SceneObject& card,
    glm::vec2 cardSize, double seconds, glm::vec4 fill, const std::string& lead = "", const std::string& done = "");

} // namespace scenes
