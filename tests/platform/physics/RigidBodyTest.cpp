#include "PhysicsFixture.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace physics_test {
namespace {

using platform::RigidBody;
using platform::Scene;

constexpr float h = static_cast<float>(Scene::FixedStep);
const glm::vec3 g{0.0f, -9.81f, 0.0f};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RigidBodyTest : public PhysicsFixture {};

// A die gets one push from its throw: the velocity changes by F h / m in the next fixed step and no more.
TEST_F(RigidBodyTest, ForceActsOverExactlyTheNextFixedStep)
{
    struct Case {
        const char* name;
        std::vector<glm::vec3> pushes; // AddForce calls before one step, newtons
    };
    const Case cases[] = {
        {"OnePush", {{10.0f, -4.0f, 2.0f}}},
        {"PushesAddUp", {{10.0f, 0.0f, 0.0f}, {0.0f, 6.0f, 0.0f}, {-4.0f, 0.0f, 1.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RigidBody* body = nullptr;
        build = [&](Scene& scene) {
            scene.Physics().Gravity = glm::vec3(0.0f);
            body = &MakeFreeBox(scene, "Box", {0.0f, 5.0f, 0.0f});
            body->Mass = 2.0f;
        };
        engine.reset();
        Boot();
        FixedSteps(2);
        ASSERT_EQ(body->Velocity(), glm::vec3(0.0f));

        glm::vec3 total(0.0f);
        for (glm::vec3 push : c.pushes) {
            body->AddForce(push);
            total += push;
        }
        FixedSteps(1);
        const glm::vec3 pushed = body->Velocity();
        ExpectNear(pushed, total * h / 2.0f);
        FixedSteps(3);
        EXPECT_EQ(body->Velocity(), pushed);
    }
}

class Pusher : public platform::Component {
public:
    RigidBody* body = nullptr;
    glm::vec3 force{0.0f};

protected:
    void FixedUpdate() override { body->AddForce(force); }
};

// A steady push is a force added in every FixedUpdate: each acts in the physics step of its own fixed step.
TEST_F(RigidBodyTest, ForceAddedInFixedUpdateActsInThatStep)
{
    RigidBody* body = nullptr;
    build = [&](Scene& scene) {
        scene.Physics().Gravity = glm::vec3(0.0f);
        body = &MakeFreeBox(scene, "Box", {0.0f, 5.0f, 0.0f});
        auto& pusher = body->Object().AddComponent<Pusher>();
        pusher.body = body;
        pusher.force = {0.0f, 0.0f, 5.0f};
    };
    Boot();
    for (int steps = 1; steps <= 4; ++steps) {
        FixedSteps(1);
        EXPECT_NEAR(body->Velocity().z, 5.0f * h * static_cast<float>(steps), 1e-5f) << steps;
    }
}

// The staging turns a die and then gives it its torque: the inertia must be that of the new rotation. A long
// flat box turned a quarter about z has its long side along y, so a push about x meets the inertia of local y.
TEST_F(RigidBodyTest, TorqueImpulseUsesTheInertiaOfTheNodesCurrentRotation)
{
    const glm::vec3 half{1.0f, 0.25f, 0.5f};
    const float mass = 3.0f;
    RigidBody* body = nullptr;
    build = [&](Scene& scene) {
        scene.Physics().Gravity = glm::vec3(0.0f);
        body = &MakeFreeBox(scene, "Slab", {0.0f, 5.0f, 0.0f});
        body->HalfExtents = half;
        body->Mass = mass;
    };
    Boot();
    FixedSteps(1); // in the world, unturned

    body->GetNode().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    const float torque = 1.5f;
    body->AddTorqueImpulse({torque, 0.0f, 0.0f});

    const glm::vec3 size = 2.0f * half;
    const float inertiaLocalY = mass / 12.0f * (size.x * size.x + size.z * size.z);
    ExpectNear(body->AngularVelocity(), {torque / inertiaLocalY, 0.0f, 0.0f});
}

TEST_F(RigidBodyTest, TorqueImpulseWakesASleepingBody)
{
    RigidBody* box = nullptr;
    build = [&](Scene& scene) {
        MakeFloor(scene);
        box = &MakeBox(scene, "Box", {0.0f, 0.6f, 0.0f});
    };
    Boot();
    RunUntilAsleep({box});
    ASSERT_TRUE(box->IsSleeping());
    const glm::quat rested = box->GetNode().Rotation();

    box->AddTorqueImpulse({0.0f, 0.5f, 0.0f}); // a spin in place about the vertical
    EXPECT_FALSE(box->IsSleeping());
    EXPECT_GT(box->AngularVelocity().y, 1.0f);
    Frames(5);
    EXPECT_LT(std::abs(glm::dot(box->GetNode().Rotation(), rested)), 0.999f);
}

TEST_F(RigidBodyTest, SetVelocitiesAreReadBackAndMoveTheBodyFromTheNextStep)
{
    RigidBody* body = nullptr;
    const glm::vec3 start{1.0f, 5.0f, -2.0f};
    build = [&](Scene& scene) {
        scene.Physics().Gravity = glm::vec3(0.0f);
        body = &MakeFreeBox(scene, "Box", start);
    };
    Boot();
    const glm::vec3 velocity{3.0f, -1.0f, 0.5f};
    const glm::vec3 spin{0.0f, 0.0f, 4.0f};
    body->SetVelocity(velocity);
    body->SetAngularVelocity(spin);
    EXPECT_EQ(body->Velocity(), velocity);
    EXPECT_EQ(body->AngularVelocity(), spin);

    FixedSteps(1);
    ExpectNear(body->GetNode().Position(), start + velocity * h);
    const glm::quat turned = glm::angleAxis(4.0f * h, glm::vec3(0, 0, 1));
    EXPECT_NEAR(std::abs(glm::dot(body->GetNode().Rotation(), turned)), 1.0f, 1e-6f);
}

// What Roll does with a die that is still rolling: move it, then reset it, and it starts again from rest.
TEST_F(RigidBodyTest, ResetToNodeStartsFromTheNodesPoseAtRest)
{
    RigidBody* body = nullptr;
    build = [&](Scene& scene) { body = &MakeFreeBox(scene, "Box", {0.0f, 5.0f, 0.0f}); };
    Boot();
    body->SetVelocity({4.0f, 2.0f, 0.0f});
    body->SetAngularVelocity({1.0f, 2.0f, 3.0f});
    body->AddForce({100.0f, 0.0f, 0.0f});
    Frames(3);
    body->AddForce({100.0f, 0.0f, 0.0f}); // pending when the reset comes: must not act

    const glm::vec3 start{2.0f, 8.0f, 1.0f};
    const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1, 1, 0)));
    body->GetNode().SetPosition(start);
    body->GetNode().SetRotation(turn);
    body->ResetToNode();
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(body->AngularVelocity(), glm::vec3(0.0f));

    FixedSteps(1);
    ExpectNear(body->Velocity(), g * h);
    EXPECT_EQ(body->AngularVelocity(), glm::vec3(0.0f));
    ExpectNear(body->GetNode().Position(), start + g * h * h);
    EXPECT_NEAR(std::abs(glm::dot(body->GetNode().Rotation(), turn)), 1.0f, 1e-6f);
}

// Dice at rest are moved back to their start by their nodes, under a parent that may move too: the body
// wakes and flies from the new world pose.
TEST_F(RigidBodyTest, SleepingBodyMovedByItsNodeOrParentFliesFromTheNewPose)
{
    RigidBody* box = nullptr;
    platform::SceneObject* holder = nullptr;
    build = [&](Scene& scene) {
        MakeFloor(scene);
        holder = &scene.CreateObject("Holder");
        box = &MakeBox(scene, "Box", {0.0f, 0.6f, 0.0f}, holder);
    };
    Boot();
    RunUntilAsleep({box});
    ASSERT_TRUE(box->IsSleeping());

    box->GetNode().SetPosition({0.0f, 3.0f, 0.0f});
    holder->GetNode().SetPosition({4.0f, 0.0f, 0.0f});
    holder->GetNode().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    const glm::vec3 start = box->GetNode().Position();
    ASSERT_NEAR(start.y, 3.0f, 1e-5f);
    FixedSteps(1);
    EXPECT_FALSE(box->IsSleeping());
    ExpectNear(box->GetNode().Position(), start + g * h * h);
    EXPECT_NEAR(std::abs(glm::dot(box->GetNode().Rotation(), holder->GetNode().Rotation())), 1.0f, 1e-5f);

    RunUntilAsleep({box});
    ExpectNear(box->GetNode().Position(), {start.x, 0.5f, start.z}, 0.02f);
}

// Bullet tells a change of gravity only to the bodies awake at that moment; a sleeping one and one that
// joins later must feel it too, from their next step awake.
TEST_F(RigidBodyTest, GravityChangedWhileABodySleepsOrIsOutActsOnItOnceItMoves)
{
    RigidBody* sleeper = nullptr;
    RigidBody* late = nullptr;
    build = [&](Scene& scene) {
        MakeFloor(scene);
        sleeper = &MakeBox(scene, "Sleeper", {0.0f, 0.6f, 0.0f});
        late = &MakeBox(scene, "Late", {3.0f, 0.6f, 0.0f});
        late->Object().SetActive(false);
    };
    Boot();
    RunUntilAsleep({sleeper});
    const glm::vec3 up{0.0f, 4.0f, 0.0f};
    scene().Physics().Gravity = up;
    FixedSteps(1);
    ASSERT_TRUE(sleeper->IsSleeping());
    late->Object().SetActive(true);
    sleeper->SetVelocity(glm::vec3(0.0f)); // wakes it
    FixedSteps(1);
    for (RigidBody* body : {sleeper, late}) {
        SCOPED_TRACE(body->Object().Name());
        ExpectNear(body->Velocity(), up * h, 1e-4f);
    }
}

// The settle wait reads a resting die as exactly zero velocity, so a box must fall asleep soon after it
// stops, and stay still and zero from then on.
TEST_F(RigidBodyTest, DroppedBoxFallsAsleepSoonAfterItStopsWithExactlyZeroVelocity)
{
    RigidBody* box = nullptr;
    build = [&](Scene& scene) {
        MakeFloor(scene);
        box = &MakeBox(scene, "Box", {0.0f, 2.0f, 0.0f});
        box->GetNode().SetEulerAngles({25.0f, 0.0f, 15.0f}); // lands on an edge and tips over
    };
    Boot();
    const float deactivation = scene().Physics().DeactivationTime;
    int lastMoving = 0;
    int step = 0;
    while (!box->IsSleeping() && step < 500) {
        FixedSteps(1);
        ++step;
        if (glm::length(box->Velocity()) >= box->SleepLinear
            || glm::length(box->AngularVelocity()) >= box->SleepAngular)
            lastMoving = step;
    }
    ASSERT_TRUE(box->IsSleeping()) << "still awake after " << step << " steps";
    EXPECT_GT(lastMoving, 10); // it did fall and tumble
    EXPECT_LE((step - lastMoving) * h, deactivation + 3 * h);
    EXPECT_NEAR(box->GetNode().Position().y, 0.5f, 0.02f);

    const Pose rested = PoseOf(*box);
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        ASSERT_TRUE(box->IsSleeping());
        ASSERT_EQ(box->Velocity(), glm::vec3(0.0f));
        ASSERT_EQ(box->AngularVelocity(), glm::vec3(0.0f));
    }
    EXPECT_EQ(PoseOf(*box), rested);
}

} // namespace
} // namespace physics_test
