#include "PhysicsFixture.h"

#include <glm/geometric.hpp>

namespace physics_test {
namespace {

using platform::RigidBody;
using platform::Scene;
using platform::SceneObject;

constexpr float h = static_cast<float>(Scene::FixedStep);

class PhysicsPresenceTest : public PhysicsFixture {};

struct OutCase {
    const char* name;
    void (*setOut)(RigidBody& body, SceneObject& holder, bool out);
};

const OutCase OutCases[] = {
    {"InactiveObject", [](RigidBody& body, SceneObject&, bool out) { body.Object().SetActive(!out); }},
    {"InactiveParent", [](RigidBody&, SceneObject& holder, bool out) { holder.SetActive(!out); }},
    {"DisabledBody", [](RigidBody& body, SceneObject&, bool out) { body.SetEnabled(!out); }},
};

// A hidden die is out of the world: it stays where its node is put, reports zero, touches nothing, and when
// shown again it starts from its node's pose at rest.
TEST_F(PhysicsPresenceTest, BodyOutOfTheWorldStaysPutTouchesNothingAndComesBackAtRest)
{
    for (const OutCase& c : OutCases) {
        SCOPED_TRACE(c.name);
        RigidBody* box = nullptr;
        SceneObject* holder = nullptr;
        ContactLog* floorLog = nullptr;
        ContactLog* boxLog = nullptr;
        build = [&](Scene& scene) {
            floorLog = &MakeFloor(scene).Object().AddComponent<ContactLog>();
            holder = &scene.CreateObject("Holder");
            box = &MakeBox(scene, "Box", {0.0f, 3.0f, 0.0f}, holder);
            boxLog = &box->Object().AddComponent<ContactLog>();
        };
        engine.reset();
        Boot();
        Frames(2);
        box->SetVelocity({1.0f, 2.0f, 0.0f});
        box->SetAngularVelocity({0.0f, 3.0f, 0.0f});
        Frames(2);

        c.setOut(*box, *holder, true);
        EXPECT_EQ(box->Velocity(), glm::vec3(0.0f));
        EXPECT_EQ(box->AngularVelocity(), glm::vec3(0.0f));
        EXPECT_FALSE(box->IsSleeping());
        box->GetNode().SetPosition({0.0f, 0.2f, 0.0f}); // deep in the floor
        // A throw given to a hidden die is ignored.
        box->SetVelocity({4.0f, 0.0f, 0.0f});
        box->AddForce({0.0f, 500.0f, 0.0f});
        box->AddTorqueImpulse({0.0f, 5.0f, 0.0f});
        const Pose hidden = PoseOf(*box);
        Frames(60);
        EXPECT_EQ(PoseOf(*box), hidden);
        EXPECT_EQ(box->Velocity(), glm::vec3(0.0f));
        EXPECT_TRUE(boxLog->contacts.empty());
        EXPECT_TRUE(floorLog->contacts.empty());

        const glm::vec3 start{1.0f, 2.0f, 0.0f};
        box->GetNode().SetPosition(start);
        c.setOut(*box, *holder, false);
        FixedSteps(1);
        EXPECT_NEAR(box->Velocity().x, 0.0f, 1e-6f);
        EXPECT_NEAR(box->Velocity().y, -9.81f * h, 1e-5f);
        EXPECT_EQ(box->AngularVelocity(), glm::vec3(0.0f));
        EXPECT_NEAR(box->GetNode().Position().y, start.y - 9.81f * h * h, 1e-5f);
        RunUntilAsleep({box});
        EXPECT_EQ(floorLog->contacts.size(), 1u);
    }
}

// Whatever rested on a body that leaves the world, by destruction or by hiding, falls.
TEST_F(PhysicsPresenceTest, BoxRestingOnABodyThatLeavesFalls)
{
    struct Case {
        const char* name;
        void (*leave)(RigidBody& lower);
    };
    const Case cases[] = {
        {"Destroyed", [](RigidBody& lower) { lower.GetScene().Destroy(lower.Object()); }},
        {"Hidden", [](RigidBody& lower) { lower.Object().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RigidBody* lower = nullptr;
        RigidBody* upper = nullptr;
        build = [&](Scene& scene) {
            MakeFloor(scene);
            lower = &MakeBox(scene, "Lower", {0.0f, 0.5f, 0.0f});
            upper = &MakeBox(scene, "Upper", {0.0f, 1.5f, 0.0f});
        };
        engine.reset();
        Boot();
        RunUntilAsleep({lower, upper});
        ASSERT_TRUE(upper->IsSleeping());
        ASSERT_NEAR(upper->GetNode().Position().y, 1.5f, 0.02f);

        c.leave(*lower);
        Frames(1); // a destroyed object goes at the end of a frame stage
        RunUntilAsleep({upper});
        EXPECT_NEAR(upper->GetNode().Position().y, 0.5f, 0.02f);
    }
}

// Unloading a scene ends it with its bodies in whatever state they are: awake, asleep, pushed, hidden,
// disabled, not yet started, destroyed but not yet removed. The sanitizers watch the teardown.
TEST_F(PhysicsPresenceTest, SceneEndsWithBodiesInAnyState)
{
    for (bool unloadByLoad : {false, true}) {
        SCOPED_TRACE(unloadByLoad ? "next scene loaded" : "engine ended");
        std::vector<RigidBody*> boxes;
        build = [&](Scene& scene) {
            if (scene.BuildIndex() != 0)
                return;
            MakeFloor(scene);
            SceneObject& holder = scene.CreateObject("Holder");
            for (int i = 0; i < 7; ++i)
                boxes.push_back(
                    &MakeBox(scene, "Box", {1.5f * static_cast<float>(i), 0.6f, 0.0f}, i == 4 ? &holder : nullptr));
        };
        boxes.clear();
        engine.reset();
        Boot();
        RunUntilAsleep({boxes[0]});
        boxes[1]->SetVelocity({0.0f, 5.0f, 0.0f});
        boxes[2]->AddForce({0.0f, 100.0f, 0.0f});
        boxes[2]->AddTorqueImpulse({0.0f, 1.0f, 0.0f});
        boxes[3]->Object().SetActive(false);
        boxes[4]->Object().GetNode().Parent()->Object().SetActive(false);
        boxes[5]->SetEnabled(false);
        scene().Destroy(boxes[6]->Object());
        MakeBox(scene(), "Unstarted", {0.0f, 4.0f, 0.0f});
        if (unloadByLoad) {
            engine->Boot(1);
            Frames(2);
        }
        engine.reset();
    }
}

} // namespace
} // namespace physics_test
