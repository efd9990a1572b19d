/*
 * Plays the animations that bring a newly built object into the house and checks where they end. A
 * build starts one of two: an object tagged SizeSpawn grows in, another drops in from above. The
 * tests call Bulid, then advance the game in fixed steps and count the live helper objects to tell
 * whether an animation is still running. Poses and scales are read before the build, because
 * starting the animation changes them at once.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "HouseGame.h"
#include "game/building/SpawnSC.h"
#include "game/building/SpawnSizeSC.h"
#include "platform/core/Scene.h"
#include "platform/effects/ParticleEffect.h"

namespace {

using house_test::HouseGame;
using house_test::SmallHouse;

// The first object of the shipped house that grows in, as (group, object).
std::pair<int, int> FirstGrowing(HouseGame& house)
{
    for (int g = 0; g < house.GroupCount(); ++g)
        for (int k = 0; k < house.Group(g).ChildCount(); ++k)
            if (house.Group(g).Child(k).Object().CompareTag("SizeSpawn"))
                return {g, k};
    ADD_FAILURE() << "the shipped house has no growing object";
    // ADD_FAILURE records the failure without ending the function, so a pair must still be
    // returned and the calling test runs on with it.
    return {0, 0};
}

// Counts the animations in progress of both kinds. Objects already marked destroyed are passed
// over, so zero means that each animation has ended.
int Helpers(HouseGame& house)
{
    int count = 0;
    for (platform::SceneObject* object : house.Headless().Scene().Objects())
        if (!object->IsDestroyed() && (object->Name() == "SpawnHelperPadenie" || object->Name() == "SpawnHelperSize"))
            ++count;
    return count;
}

TEST(SpawnTest, ADroppedObjectLandsAtRestAfterFifteenStepsAndLeavesItsPuffBelow)
{
    HouseGame house;
    platform::Node& object = house.Group(0).Child(0);
    ASSERT_FALSE(object.Object().CompareTag("SizeSpawn"));
    const glm::vec3 rest = object.Position();

    house.Game().Bulid();
    SpawnSC& drop = *house.Game().newSpawnSC;
    // Taken now because the puff is still read after the drop's helper has gone.
    platform::ParticleEffect& puff = *drop.PS;
    EXPECT_NEAR(object.Position().y, rest.y + 3.0f, 1e-5f);
    // Steps 1 to 14 must all leave the object above its rest height; the fifteenth, below, lands
    // it.
    for (int step = 1; step < 15; ++step) {
        house.FixedStep();
        EXPECT_GT(object.Position().y, rest.y + 1e-3f) << "step " << step;
    }
    EXPECT_EQ(Helpers(house), 1);
    EXPECT_FALSE(puff.IsPlaying());

    house.FixedStep();
    EXPECT_LT(glm::distance(object.Position(), rest), 1e-5f);
    EXPECT_EQ(Helpers(house), 0);
    EXPECT_EQ(puff.GetNode().Parent(), nullptr);
    EXPECT_LT(glm::distance(puff.GetNode().Position(), rest - glm::vec3(0, 1, 0)), 1e-5f);
    EXPECT_TRUE(puff.IsPlaying());

    // The played puff clears itself away.
    house.Headless().Step(3.0);
    EXPECT_EQ(house.Headless().Scene().Find("SpawnHelperPadenieEffect"), nullptr);
    EXPECT_LT(glm::distance(object.Position(), rest), 1e-5f);
}

TEST(SpawnTest, AGrowingObjectEndsUniformAtItsStartingWidth)
{
    struct Case {
        glm::vec3 scale;
        glm::vec3 end;
    };
    // Only x decides the result: a scale of (2, 1, 1) starts at 0.5 on each axis and ends at 2 on
    // each.
    for (const Case& c :
        {Case{{2, 1, 1}, {2, 2, 2}}, Case{{1, 1, 1}, {1, 1, 1}}, Case{{0.7f, 0.7f, 0.7f}, glm::vec3(0.7f)}}) {
        HouseGame house;
        const auto [g, k] = FirstGrowing(house);
        Profile::SetBuildGroupIndex(g);
        Profile::SetBuildObjectIndex(k);
        platform::Node& object = house.Group(g).Child(k);
        object.SetLocalScale(c.scale);

        house.Game().Bulid();
        SpawnSizeSC& grow = *house.Game().newSpawnSizeSC;
        EXPECT_EQ(object.LocalScale(), glm::vec3(c.scale.x * 0.25f));
        // The sparkles play where the object stands from the start, already on their own.
        EXPECT_TRUE(grow.PS->IsPlaying());
        EXPECT_EQ(grow.PS->GetNode().Parent(), nullptr);
        EXPECT_LT(glm::distance(grow.PS->GetNode().Position(), object.Position()), 1e-5f);

        int steps = 0;
        // The cap of 30 makes an animation that never ends fail the step count below instead of
        // hanging the test.
        while (Helpers(house) > 0 && steps < 30) {
            house.FixedStep();
            ++steps;
            if (Helpers(house) > 0) {
                EXPECT_LE(object.LocalScale().x, c.scale.x);
            }
        }
        EXPECT_TRUE(steps == 15 || steps == 16) << steps << " steps for scale x " << c.scale.x;
        EXPECT_EQ(object.LocalScale(), c.end);
    }
}

TEST(SpawnTest, ObjectsBuiltTogetherEachGetTheirOwnAnimationAndAllFinish)
{
    HouseData data = SmallHouse({4});
    // Builds go in index order, so the three below are a drop, a growth and a drop. Object 3 is
    // left unbuilt.
    data.Groups[0].Objects[1].Tag = "SizeSpawn";
    data.Groups[0].Objects[3].Tag = "SizeSpawn";
    HouseGame house({}, data);
    std::vector<glm::vec3> rests;
    for (int k = 0; k < 3; ++k)
        rests.push_back(house.Group(0).Child(k).Position());

    for (int k = 0; k < 3; ++k)
        house.Game().Bulid();
    EXPECT_EQ(Helpers(house), 3);
    // Sixteen steps cover both kinds: a drop takes 15, a growth 15 or 16.
    for (int step = 0; step < 16; ++step)
        house.FixedStep();
    EXPECT_EQ(Helpers(house), 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_LT(glm::distance(house.Group(0).Child(k).Position(), rests[static_cast<size_t>(k)]), 1e-5f) << k;
        EXPECT_EQ(house.Group(0).Child(k).LocalScale(), glm::vec3(1.0f)) << k;
    }
}

} // namespace
