#include "scenes/DiceArena.h"

#include <string>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace scenes {

namespace {

using namespace dice_arena;

// The tray: a floor of 6 x 6 inside four walls high enough that no thrown die leaves it.
constexpr float InnerHalfWidth = 3.0f;
constexpr float FloorThickness = 1.0f;
constexpr float WallHeight = 4.0f;
constexpr float WallThickness = 0.5f;

// The dice start in a row near the back (-z) edge, two units above the floor, and are thrown forward.
// The dice pass through each other, so their lanes are 1.8 apart: a turned die reaches up to 0.87 from
// its centre, and two neighbours any closer would be seen cutting into each other as they tumble.
constexpr float StartHeight = LandingHeight + 2.0f;
constexpr float StartZ = -2.0f;
constexpr float StartX[DiceCount] = {-1.8f, 0.0f, 1.8f};

platform::SceneObject& AddStaticBox(
    platform::Scene& scene, const std::string& name, platform::SceneObject& parent, glm::vec3 centre, glm::vec3 half)
{
    platform::SceneObject& object = scene.CreateObject(name, &parent);
    object.GetNode().SetPosition(centre);
    auto& body = object.AddComponent<platform::RigidBody>();
    body.Shape = platform::BodyShape::StaticBox;
    body.HalfExtents = half;
    // A lively bounce off the felt and the rim, so a die hops before it settles.
    body.Friction = 0.8f;
    body.Restitution = 0.5f;
    return object;
}

} // namespace

DiceArena BuildDiceArena(platform::Scene& scene, platform::SceneObject* parent)
{
    DiceArena arena;
    arena.root = &scene.CreateObject("DiceArena", parent);
    // The tuned throws hold only for this exact place in the world, whatever the parent.
    arena.root->GetNode().SetPosition(glm::vec3(0.0f));
    arena.root->GetNode().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    const float floorCentre = LandingHeight - FloorThickness / 2;
    arena.floor = &AddStaticBox(scene, "DiceFloor", *arena.root, {0.0f, floorCentre, 0.0f},
        {InnerHalfWidth + WallThickness, FloorThickness / 2, InnerHalfWidth + WallThickness});

    const float wallCentreY = LandingHeight + WallHeight / 2;
    const float wallOffset = InnerHalfWidth + WallThickness / 2;
    const glm::vec3 alongX{InnerHalfWidth + WallThickness, WallHeight / 2, WallThickness / 2};
    const glm::vec3 alongZ{WallThickness / 2, WallHeight / 2, InnerHalfWidth + WallThickness};
    arena.walls[0] = &AddStaticBox(scene, "DiceWallBack", *arena.root, {0.0f, wallCentreY, -wallOffset}, alongX);
    arena.walls[1] = &AddStaticBox(scene, "DiceWallFront", *arena.root, {0.0f, wallCentreY, wallOffset}, alongX);
    arena.walls[2] = &AddStaticBox(scene, "DiceWallLeft", *arena.root, {-wallOffset, wallCentreY, 0.0f}, alongZ);
    arena.walls[3] = &AddStaticBox(scene, "DiceWallRight", *arena.root, {wallOffset, wallCentreY, 0.0f}, alongZ);

    for (int i = 0; i < DiceCount; ++i) {
        const glm::vec3 start{StartX[i], StartHeight, StartZ};
        platform::SceneObject& marker = scene.CreateObject("DieStart" + std::to_string(i), arena.root);
        marker.GetNode().SetPosition(start);
        arena.startPositions[static_cast<size_t>(i)] = &marker.GetNode();

        platform::SceneObject& die = scene.CreateObject("Die" + std::to_string(i), arena.root);
        die.GetNode().SetPosition(start);
        auto& body = die.AddComponent<platform::RigidBody>();
        body.Shape = platform::BodyShape::Box;
        body.HalfExtents = glm::vec3(DieSize / 2);
        body.Mass = 1.0f;
        body.Friction = 0.6f;
        body.Restitution = 0.1f;
        body.LinearDamping = 0.3f;
        body.AngularDamping = 0.3f;
        body.SleepLinear = 0.5f;
        body.SleepAngular = 0.8f;
        // Each die lands on its own tuned throw: the three pass through each other.
        body.CollidesWithDynamic = false;
        arena.dice[static_cast<size_t>(i)] = &die;
        arena.bodies[static_cast<size_t>(i)] = &body;
    }

    platform::PhysicsWorld& physics = scene.Physics();
    physics.Gravity = {0.0f, -Gravity, 0.0f};
    physics.DeactivationTime = 0.2f;
    return arena;
}

} // namespace scenes
