#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using platform::RigidBody;

struct FilterCase {
    const char* name;
    bool lowerCollidesWithDynamic;
    bool upperCollidesWithDynamic;
    bool stacks; // the upper box comes to rest on the lower one, not on the floor
};

class CollisionFilterTest : public PhysicsFixture, public ::testing::WithParamInterface<FilterCase> {};

// A box dropped onto a resting box: it lands on it only when both collide with dynamic bodies, and it
// always lands on the floor, so the dice of one roll can be kept apart without falling through the arena.
TEST_P(CollisionFilterTest, UpperBoxStacksOnlyWhenBothCollideWithDynamic)
{
    const FilterCase& c = GetParam();
    RigidBody* lower = nullptr;
    RigidBody* upper = nullptr;
    ContactLog* lowerLog = nullptr;
    ContactLog* upperLog = nullptr;
    build = [&](platform::Scene& scene) {
        MakeFloor(scene);
        lower = &MakeBox(scene, "Lower", {0.0f, 0.5f, 0.0f});
        lower->CollidesWithDynamic = c.lowerCollidesWithDynamic;
        lowerLog = &lower->Object().AddComponent<ContactLog>();
        upper = &MakeBox(scene, "Upper", {0.0f, 3.0f, 0.0f});
        upper->CollidesWithDynamic = c.upperCollidesWithDynamic;
        upperLog = &upper->Object().AddComponent<ContactLog>();
    };
    Boot();
    RunUntilAsleep({lower, upper});
    ASSERT_TRUE(upper->IsSleeping());

    EXPECT_NEAR(upper->GetNode().Position().y, c.stacks ? 1.5f : 0.5f, 0.02f);
    EXPECT_NEAR(lower->GetNode().Position().y, 0.5f, 0.02f);
    auto touched = [](const ContactLog& log, const char* name) {
        for (const platform::Contact& contact : log.contacts)
            if (contact.other->Name() == name)
                return true;
        return false;
    };
    EXPECT_EQ(touched(*upperLog, "Lower"), c.stacks);
    EXPECT_EQ(touched(*lowerLog, "Upper"), c.stacks);
    EXPECT_TRUE(touched(*lowerLog, "Floor"));
    EXPECT_EQ(touched(*upperLog, "Floor"), !c.stacks);
}

INSTANTIATE_TEST_SUITE_P(Physics, CollisionFilterTest,
    ::testing::Values(FilterCase{"BothCollide", true, true, true}, FilterCase{"UpperKeepsToStatic", true, false, false},
        FilterCase{"LowerKeepsToStatic", false, true, false}, FilterCase{"BothKeepToStatic", false, false, false}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace physics_test
