#pragma once

#include <array>

#include <glm/vec3.hpp>

namespace platform {
class Node;
class RigidBody;
class Scene;
class SceneObject;
} // namespace platform

namespace scenes {

/// The tray the dice are thrown into, high above the house where the building camera never looks.
/// The game, the dice tuner and the tests all throw the dice in this same arena, so a throw variant
/// tuned here lands the same way in the game.
namespace dice_arena {
inline constexpr int DiceCount = 3;
/// The top of the landing floor; the poof of a die's first contact is placed at this height.
inline constexpr float LandingHeight = 1001.35f;
/// Edge of a die, world units.
inline constexpr float DieSize = 1.0f;
/// Downward pull in the arena, world units a second squared: stronger than Earth's, so that dice of one
/// unit fall and settle with the snap of real dice.
inline constexpr float Gravity = 22.0f;
} // namespace dice_arena

/// The physical pieces of the arena, all made by BuildDiceArena.
struct DiceArena {
    platform::SceneObject* root = nullptr;         ///< "DiceArena", parent of everything below
    platform::SceneObject* floor = nullptr;        ///< the landing floor, a static box whose top is at LandingHeight
    std::array<platform::SceneObject*, 4> walls{}; ///< static boxes around the floor
    std::array<platform::SceneObject*, dice_arena::DiceCount> dice{}; ///< "Die0" to "Die2", each with its body
    std::array<platform::RigidBody*, dice_arena::DiceCount> bodies{};
    std::array<platform::Node*, dice_arena::DiceCount> startPositions{}; ///< "DieStart0" to "DieStart2"
};

/// Builds the arena's bodies under `parent` (null for the scene root): the floor, the walls, the three
/// dice at their start positions with rotation (0, 0, 0), and the scene's gravity. Physics only: the
/// look is added by the dice view.
DiceArena BuildDiceArena(platform::Scene& scene, platform::SceneObject* parent);

} // namespace scenes
