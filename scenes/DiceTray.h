#pragma once

#include <glm/vec3.hpp>

#include "scenes/DiceArena.h"

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

namespace scenes {

/// The top centre of the podium behind the tray's far rim, where the jackpot chest appears; world units.
inline constexpr glm::vec3 ChestStand{0.0f, dice_arena::LandingHeight + 0.2f, 4.75f};

/// Adds the tray the dice land in under `parent`: a felt over the arena's floor, a wooden rim where its
/// walls stand, a board with a few coins on it and a podium for the jackpot chest behind the far rim, floating on a
/// cushion of clouds with more clouds far below. Drawn as a handful of merged meshes, so the whole tray costs a few
/// draw calls. `viewpoint` is the world position of the dice view's fixed camera: cloud triangles that face
/// away from it are never seen and are left out.
void AddDiceTray(platform::Scene& scene, platform::SceneObject& parent, glm::vec3 viewpoint);

} // namespace scenes
