#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "scenes/DiceArena.h"

namespace platform {
class Camera;
class Node;
class ParticleEffect;
class Scene;
class SceneObject;
class Trail;
} // namespace platform

namespace scenes {

/// What the dice view shows and the dice controllers drive: its camera, the effects of each die, the
/// switchable face pictures and the jackpot chest. Every pointer is to a component or object of the
/// scene, which owns it.
struct DiceLook {
    platform::Camera* camera = nullptr;               ///< the dice view's own camera, drawn over the building camera
    std::array<platform::Trail*, 3> trails{};         ///< one behind each die
    std::array<platform::ParticleEffect*, 3> red{};   ///< red and gold sparkle around a die showing gold coins
    std::array<platform::ParticleEffect*, 3> green{}; ///< green sparkle around a die showing the `Izumrud` face
    std::array<platform::ParticleEffect*, 3> poof{};  ///< dust puff at a die's first touch-down
    std::array<platform::Node*, 3> poofNodes{};       ///< the node of each puff, moved under its die by the game
    /// Per die, the pictures of its switchable `Attaka` face: [0] attack, [1] compass, [2] book.
    std::array<std::array<platform::SceneObject*, 3>, 3> grani{};
    /// The jackpot chest, inactive until a jackpot; activating it plays its appearance, at whose end it
    /// hides itself again.
    platform::SceneObject* jackPotSunduk = nullptr;
    platform::ParticleEffect* jackPotParticle = nullptr; ///< a fountain of coins from the chest, until stopped
    glm::vec3 jackPotCentre{0.0f}; ///< world position of the chest, where the jackpot throws the dice
};

/// Adds the look of the dice view under `diceView` (active only in the dice view): the dice models and
/// their effects on the arena's dice, the tray over the arena's floor and walls, the backdrop, the camera
/// and the jackpot chest. Adds meshes and effects only, never bodies. Call once, after BuildDiceArena.
DiceLook AddDiceLook(platform::Scene& scene, platform::SceneObject& diceView, const DiceArena& arena);

} // namespace scenes
