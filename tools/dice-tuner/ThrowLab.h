#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/dice/DiceFaces.h"
#include "game/dice/TuningAssets.h"
#include "scenes/DiceArena.h"

namespace platform {
class Engine;
}

namespace dice_tuner {

/// A die's pose after one fixed step.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// What one die did in a throw, step by step up to the moment the game would read its face.
struct DieRun {
    bool rested = false;            ///< the rest test held within the step limit
    bool asleepAtRest = false;      ///< the body was asleep when the rest test first held
    int restStep = 0;               ///< the fixed step after which the rest test first held (1 for the first)
    FaceKind face = FaceKind::Gold; ///< the face on top at that moment
    float maxDrift = 0.0f;          ///< largest sideways (x) distance from the start, world units
    float minWallGap = 1e9f;        ///< closest the die's bounding box came to a wall, world units
    float turns = 0.0f;             ///< whole turns the die made, summed over the steps
    std::vector<Pose> path;         ///< the pose after each step, the rest step last

    /// Seconds of game time from the throw to rest.
    float RestSeconds() const;
};

/// The dice arena in a headless engine of its own, throwing the three dice the way a roll does.
/// One lab exists at a time (it owns the engine).
class ThrowLab {
public:
    /// A lab whose throws push every die with `force` (newtons) and give up after `maxSteps` fixed steps.
    ThrowLab(glm::vec3 force, int maxSteps);
    ~ThrowLab();
    ThrowLab(const ThrowLab&) = delete;
    ThrowLab& operator=(const ThrowLab&) = delete;

    /// Throws die i with `variants[i]` from its start position, all three at once, and follows each
    /// until it rests or the step limit is reached.
    std::array<DieRun, scenes::dice_arena::DiceCount> Throw(
        const std::array<TuningAssets::Variant, scenes::dice_arena::DiceCount>& variants);

    /// Throws the same variant from each of the three start positions.
    std::array<DieRun, scenes::dice_arena::DiceCount> ThrowFromEveryStart(const TuningAssets::Variant& variant);

private:
    struct Services;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<platform::Engine> m_engine;
    scenes::DiceArena m_arena;
    glm::vec3 m_force;
    int m_maxSteps;
};

} // namespace dice_tuner
