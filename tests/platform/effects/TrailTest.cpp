/*
 * Checks which points a Trail records as its node moves, how they narrow, fade and expire with
 * age, and that Clear forgets them. The scene is booted but no frames are run; MoveTo places the
 * node and then advances the trail by one frame, so a point's age is simply the number of later
 * moves times 1/60 s.
 */
#include "platform/effects/Trail.h"

#include "../core/CoreFixture.h"

namespace effects_test {
namespace {

using platform::Trail;

constexpr double Frame = 1.0 / 60.0;

/// A die with a trail, moved by hand and advanced a frame at a time without running the scene.
class TrailTest : public core_test::CoreFixture {
protected:
    Trail* trail = nullptr;

    void SetUp() override
    {
        build = [this](platform::Scene& s) {
            trail = &s.CreateObject("Die").AddComponent<Trail>();
            trail->MinVertexDistance = 0.1f;
            trail->Time = 0.5f;
            trail->StartWidth = 0.4f;
            trail->EndWidth = 0.0f;
        };
        Boot();
    }
    void MoveTo(glm::vec3 position)
    {
        trail->GetNode().SetPosition(position);
        trail->Advance(Frame);
    }
};

TEST_F(TrailTest, RecordsPointsAsTheNodeMovesAndDropsThemAfterTheirLifetime)
{
    for (int i = 0; i <= 10; ++i)
        MoveTo({0.5f * float(i), 0, 0});
    const auto& points = trail->Points();
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points.front().Position, glm::vec3(0, 0, 0));
    EXPECT_EQ(points.back().Position, glm::vec3(5, 0, 0));
    EXPECT_FLOAT_EQ(points.back().Width, 0.4f) << "the newest point is the widest";
    // The oldest point is 10 frames old, a third of the 0.5 s lifetime, so its width is 0.4 * 2/3,
    // about 0.267.
    EXPECT_NEAR(points.front().Width, 0.4f * (1.0f - 10 * float(Frame) / 0.5f), 1e-4);
    EXPECT_LT(points.front().Colour.a, points.back().Colour.a);

    for (int i = 0; i < 40; ++i)
        MoveTo({5, 0, 0}); // resting for 0.67 s
    ASSERT_EQ(trail->Points().size(), 1u) << "only a fresh point where the die rests";
    EXPECT_EQ(trail->Points().front().Position, glm::vec3(5, 0, 0));
}

TEST_F(TrailTest, SmallMovesRecordNoPointButTheRibbonStillReachesTheNode)
{
    MoveTo({0, 0, 0});
    MoveTo({0.03f, 0, 0});
    MoveTo({0.06f, 0, 0});
    // The recorded start plus a head that follows the node, which is still within 0.1 of that
    // start.
    ASSERT_EQ(trail->Points().size(), 2u);
    EXPECT_EQ(trail->Points().back().Position, glm::vec3(0.06f, 0, 0));
    // Distance counts from the last recorded point: 0.12 from the start passes 0.1, though this
    // move alone is only 0.06.
    MoveTo({0.12f, 0, 0});
    ASSERT_EQ(trail->Points().size(), 2u);
    EXPECT_EQ(trail->Points().back().Position, glm::vec3(0.12f, 0, 0));
    EXPECT_EQ(trail->Points().back().Age, 0.0f) << "a recorded point, not the moving head";
}

TEST_F(TrailTest, ClearEmptiesItSoAResetDieLeavesNoStreak)
{
    for (int i = 0; i < 5; ++i)
        MoveTo({0, float(i), 0});
    trail->GetNode().SetPosition({0, 1001.35f, 8});
    // Without this, the ribbon would stretch from the old points to the new place.
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());
    MoveTo({0, 1001.35f, 8});
    ASSERT_EQ(trail->Points().size(), 1u);
    EXPECT_EQ(trail->Points().front().Position, glm::vec3(0, 1001.35f, 8));
}

} // namespace
} // namespace effects_test
