/*
 * Throws the dice in a headless copy of the arena and records what each one does on its way to
 * rest. The constructor boots an engine on its own services, and the scene builder fills the arena
 * handles that later throws use. A throw resets the dice, rebuilds the physics world and then runs
 * one fixed step per frame, sampling each die until its rest test holds. All throws share that one
 * engine and scene, so the order of reset, rebuild and throw matters.
 */
#include "tools/dice-tuner/ThrowLab.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include "game/dice/DieThrow.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace dice_tuner {

namespace {
using scenes::dice_arena::DiceCount;

// The inner faces of the arena's walls; a die's box must stay clear of them.
constexpr float WallInner = 3.0f;

// The smaller gap of the two horizontal axes, negative once the box passes a wall. With an edge of
// 1, a die turned 45 degrees about y reaches 0.5 * (0.707 + 0.707) = 0.707, so at x = 2 the gap
// along x is 3 - 2 - 0.707 = 0.293.
float WallGap(const Pose& pose)
{
    // Half the die's bounding box along each world axis, from its turned edges.
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const float half = scenes::dice_arena::DieSize / 2;
    const float reachX = half * (std::abs(axes[0].x) + std::abs(axes[1].x) + std::abs(axes[2].x));
    const float reachZ = half * (std::abs(axes[0].z) + std::abs(axes[1].z) + std::abs(axes[2].z));
    return std::min(WallInner - std::abs(pose.position.x) - reachX, WallInner - std::abs(pose.position.z) - reachZ);
}
} // namespace

float DieRun::RestSeconds() const
{
    // restStep stays 0 for a die that never rested, so a result of 0 means nothing unless rested
    // is set.
    return static_cast<float>(restStep * platform::Scene::FixedStep);
}

// The engine is given raw pointers to these; m_services is declared before m_engine, so they
// outlive it.
struct ThrowLab::Services {
    platform::ManualClock clock{platform::LocalDateTime::FromCivil(2026, 1, 1)};
    platform::SeededRandom random{1};
    platform::SettingsStore store;
    platform::RecordingAnalytics analytics{true};
    platform::RecordingHaptics haptics;
};

ThrowLab::ThrowLab(glm::vec3 force, int maxSteps)
    : m_services(std::make_unique<Services>()), m_force(force), m_maxSteps(maxSteps)
{
    auto build = [this](platform::Scene& scene) { m_arena = scenes::BuildDiceArena(scene, nullptr); };
    m_engine = std::make_unique<platform::Engine>(platform::EngineServices{&m_services->clock, &m_services->random,
                                                      &m_services->store, &m_services->analytics, &m_services->haptics},
        std::vector<platform::SceneBuilder>{build});
    m_engine->Boot(0);
    // Frames of exactly one fixed step, so every step can be looked at as the game's rest test would.
    m_engine->RunFrame(platform::Scene::FixedStep);
}

// Defaulted here, where Services and Engine are complete types, as unique_ptr needs to delete
// them.
ThrowLab::~ThrowLab() = default;

std::array<DieRun, DiceCount> ThrowLab::ThrowFromEveryStart(const TuningAssets::Variant& variant)
{
    std::array<TuningAssets::Variant, DiceCount> variants;
    variants.fill(variant);
    return Throw(variants);
}

std::array<DieRun, DiceCount> ThrowLab::Throw(const std::array<TuningAssets::Variant, DiceCount>& variants)
{
    // The moves of a roll, in its order: every die back at its start, a fresh world, then the throws.
    for (int i = 0; i < DiceCount; ++i)
        die_throw::PlaceAtStart(*m_arena.bodies[i], *m_arena.startPositions[i]);
    platform::Scene& scene = m_engine->ActiveScene();
    scene.Physics().Rebuild();
    for (int i = 0; i < DiceCount; ++i)
        die_throw::Throw(*m_arena.bodies[i], variants[i].torque, variants[i].euler, m_force);

    std::array<DieRun, DiceCount> runs;
    int moving = DiceCount;
    // Steps count from 1, so a die resting after step 95 has restStep 95 and 95 poses. At the
    // limit, dice still moving come back with rested false.
    for (int step = 1; step <= m_maxSteps && moving > 0; ++step) {
        m_engine->RunFrame(platform::Scene::FixedStep);
        for (int i = 0; i < DiceCount; ++i) {
            DieRun& run = runs[i];
            if (run.rested)
                continue;
            const platform::RigidBody& body = *m_arena.bodies[i];
            const Pose pose{body.GetNode().Position(), body.GetNode().Rotation()};
            run.path.push_back(pose);
            run.maxDrift = std::max(run.maxDrift, std::abs(pose.position.x - m_arena.startPositions[i]->Position().x));
            run.minWallGap = std::min(run.minWallGap, WallGap(pose));
            // Speed times time over 2 pi: at 6.28 rad/s a step of 0.02 s adds 0.02 turns. The
            // magnitude is summed, so rolling back adds turns too.
            run.turns += glm::length(body.AngularVelocity()) * static_cast<float>(platform::Scene::FixedStep)
                / (2.0f * glm::pi<float>());
            if (die_throw::IsResting(body)) {
                run.rested = true;
                run.asleepAtRest = body.IsSleeping();
                run.restStep = step;
                run.face = TopFace(body.GetNode());
                --moving;
            }
        }
    }
    return runs;
}

} // namespace dice_tuner
