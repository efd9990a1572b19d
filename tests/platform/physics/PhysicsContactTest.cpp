#include "PhysicsFixture.h"

#include <string>

namespace physics_test {
namespace {

using platform::RigidBody;
using platform::Scene;

class PhysicsContactTest : public PhysicsFixture {};

int TouchesWith(const ContactLog& log, const char* name)
{
    int count = 0;
    for (const platform::Contact& contact : log.contacts)
        count += contact.other->Name() == name;
    return count;
}

// The poof of a die plays at its first contact: a landing is told once to both sides, a box resting on
// the floor (asleep too) is not told again, and lifting it off and dropping it again is a new touch.
TEST_F(PhysicsContactTest, ContactBeginIsToldOncePerTouchToEveryComponentOfBothObjects)
{
    RigidBody* box = nullptr;
    ContactLog* floorLog = nullptr;
    ContactLog* boxLogs[2] = {};
    build = [&](Scene& scene) {
        RigidBody& floor = MakeFloor(scene);
        floorLog = &floor.Object().AddComponent<ContactLog>();
        box = &MakeBox(scene, "Box", {0.0f, 1.0f, 0.0f});
        box->Restitution = 0.0f; // lands without a bounce
        boxLogs[0] = &box->Object().AddComponent<ContactLog>();
        boxLogs[1] = &box->Object().AddComponent<ContactLog>();
    };
    Boot();
    RunUntilAsleep({box});
    ASSERT_TRUE(box->IsSleeping());
    Frames(120);
    for (const ContactLog* log : boxLogs) {
        ASSERT_EQ(log->contacts.size(), 1u);
        EXPECT_EQ(TouchesWith(*log, "Floor"), 1);
        EXPECT_NEAR(log->contacts[0].point.y, 0.0f, 0.05f);
    }
    ASSERT_EQ(floorLog->contacts.size(), 1u);
    EXPECT_EQ(TouchesWith(*floorLog, "Box"), 1);

    box->GetNode().SetPosition({1.0f, 1.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(boxLogs[0]->contacts.size(), 1u) << "told while in the air";
    RunUntilAsleep({box});
    Frames(60);
    EXPECT_EQ(TouchesWith(*boxLogs[0], "Floor"), 2);
    EXPECT_EQ(TouchesWith(*boxLogs[1], "Floor"), 2);
    EXPECT_EQ(TouchesWith(*floorLog, "Box"), 2);
}

// Hiding and showing a body made earlier takes the later ones out and puts them back, to keep the
// creation order; a box resting asleep on the floor meanwhile has not parted from it when it wakes.
TEST_F(PhysicsContactTest, RestingTouchIsNotToldAgainWhenAnEarlierBodyComesAndGoes)
{
    RigidBody* earlier = nullptr;
    RigidBody* resting = nullptr;
    ContactLog* log = nullptr;
    build = [&](Scene& scene) {
        MakeFloor(scene);
        earlier = &MakeBox(scene, "Earlier", {-2.0f, 0.6f, 0.0f});
        resting = &MakeBox(scene, "Resting", {2.0f, 0.6f, 0.0f});
        log = &resting->Object().AddComponent<ContactLog>();
    };
    Boot();
    RunUntilAsleep({earlier, resting});
    ASSERT_EQ(log->contacts.size(), 1u);

    earlier->Object().SetActive(false);
    Frames(10);
    earlier->Object().SetActive(true);
    Frames(10);
    resting->AddTorqueImpulse({0.0f, 0.3f, 0.0f}); // wakes it, spinning in place on the floor
    Frames(30);
    EXPECT_EQ(log->contacts.size(), 1u);
}

/// Writes its fixed steps and contacts into one timeline, and in one chosen step drops its box onto the floor.
class Timeline : public platform::Component {
public:
    std::vector<std::string>* log = nullptr;
    int landInStep = 0;

protected:
    void FixedUpdate() override
    {
        ++m_step;
        log->push_back("fixed " + std::to_string(m_step));
        if (m_step == landInStep)
            GetNode().SetPosition({0.0f, 0.49f, 0.0f}); // just inside the floor
    }
    void OnContactBegin(const platform::Contact& contact) override
    {
        log->push_back("contact " + contact.other->Name() + " after " + std::to_string(m_step));
    }

private:
    int m_step = 0;
};

// A contact caused in a fixed step is told in that same step: after the FixedUpdate that moved the body
// and before the next one, whatever the frame length.
TEST_F(PhysicsContactTest, ContactIsToldAfterFixedUpdateInTheSameStep)
{
    std::vector<std::string> log;
    build = [&](Scene& scene) {
        scene.Physics().Gravity = glm::vec3(0.0f);
        MakeFloor(scene).Object().AddComponent<ContactLog>();
        RigidBody& box = MakeBox(scene, "Box", {0.0f, 3.0f, 0.0f});
        auto& timeline = box.Object().AddComponent<Timeline>();
        timeline.log = &log;
        timeline.landInStep = 3;
    };
    Boot();
    engine->RunFrame(5 * Scene::FixedStep); // five fixed steps in one frame
    const std::vector<std::string> expected
        = {"fixed 1", "fixed 2", "fixed 3", "contact Floor after 3", "fixed 4", "fixed 5"};
    EXPECT_EQ(log, expected);
}

} // namespace
} // namespace physics_test
