/*
 * Builds houses through the game controller in a headless main scene and checks what each build
 * charges, pays, shows and reports. HouseGame starts a scene from saved progress; Bulid then
 * advances the Profile at once, while the reward card needs frames to open and the move to the
 * next group waits for SetGroup. Tests without a house of their own run on the shipped street and
 * take expected values from its data; the others use SmallHouse, whose prices, spins and camera
 * heights follow from the group number.
 */
#include <gtest/gtest.h>

#include "HouseGame.h"
#include "game/building/BuildCost.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingHaptics.h"

namespace {

using Event = platform::RecordingAnalytics::Event;
using house_test::HouseGame;
using house_test::SmallHouse;
using house_test::Start;

// The store holds no price here, so the first one is the default of 5 coins. The next is the float
// sum cut to a whole number, as NextBuildCost gives it in the loop.
TEST(HouseBuildingTest, ANewGameAsksFiveCoinsThenFivePlusTheFirstStep)
{
    HouseGame house;
    Profile::SetMoney(25000);
    EXPECT_EQ(Profile::cost(), 5);
    EXPECT_EQ(house.Shown(0), 0);

    house.Game().Bulid();
    EXPECT_EQ(Profile::money(), 24995);
    EXPECT_EQ(Profile::cost(), static_cast<int>(5.0f + house.Entry(0).costCoef()));
    EXPECT_EQ(Profile::buildObjectIndex(), 1);
    EXPECT_EQ(house.Shown(0), 1);

    // Every later build charges what the button showed after the one before.
    for (int k = 1; k < 4; ++k) {
        const int price = Profile::cost();
        const int before = Profile::money();
        house.Game().Bulid();
        EXPECT_EQ(Profile::money(), before - price);
        EXPECT_EQ(Profile::cost(), NextBuildCost(price, house.Entry(0).costCoef()));
    }
    house.Headless().Frame();
    // Four builds in the same group report a single start, yet each gives its own selection pulse.
    EXPECT_EQ(house.Headless().Analytics().Events(), (std::vector<Event>{{Event::Kind::LevelStarted, 1}}));
    using Pulse = platform::RecordingHaptics::Pulse;
    EXPECT_EQ(house.Headless().Haptics().Pulses(), std::vector<Pulse>(4, Pulse::Selection));
}

// Entry 1 starts at 100 * 2 = 200 coins and entry 0 pays 0 + 5 spins. The only build is both first
// and last, and it reports the completion without a start.
TEST(HouseBuildingTest, AGroupOfOneObjectIsFinishedByItsOnlyBuild)
{
    HouseGame house({}, SmallHouse({1, 2}));
    const int spins = Profile::spins();
    house.Game().Bulid();
    EXPECT_EQ(Profile::buildGroupIndex(), 1);
    EXPECT_EQ(Profile::buildObjectIndex(), 0);
    EXPECT_EQ(Profile::cost(), 200);
    EXPECT_EQ(Profile::spins(), spins + 5);
    house.Headless().Frame();
    EXPECT_EQ(house.Headless().Analytics().Events(), (std::vector<Event>{{Event::Kind::LevelCompleted, 0}}));
}

TEST(HouseBuildingTest, AFinishedGroupPaysAtOnceAndMovesOnWhenTheMenuCloses)
{
    // Two of the three objects already stand, so the next build finishes group 0. Only that group
    // has a simplified form.
    HouseGame house({.buildGroupIndex = 0, .buildObjectIndex = 2}, SmallHouse({3, 2, 2}, {0}));
    house.Game().Optimization = true;
    const float groupCamera = house.CameraY();
    EXPECT_FLOAT_EQ(groupCamera, 1.0f);
    const int spins = Profile::spins();

    house.Game().Bulid();
    EXPECT_EQ(Profile::spins(), spins + 5);
    // The finished group is framed a moment under the blocker, then its card opens.
    EXPECT_FALSE(house.Ui().SpinPrizeMenu->ActiveSelf());
    EXPECT_TRUE(house.Ui().UIBlocker->ActiveSelf());
    // The extra 0.05 s takes the clock clearly past the framing time.
    house.Headless().Step(UIController::GroupFramingSeconds + 0.05);
    EXPECT_TRUE(house.Ui().SpinPrizeMenu->ActiveSelf());
    EXPECT_FALSE(house.Ui().UIBlocker->ActiveSelf());
    EXPECT_EQ(Profile::buildGroupIndex(), 1);
    EXPECT_EQ(Profile::cost(), 200);
    // Until the menu closes the finished group stands in full and the camera stays.
    house.Headless().Step(1.0);
    EXPECT_EQ(house.Shown(0), 3);
    EXPECT_FALSE(house.Simplified(0).Object().ActiveSelf());
    EXPECT_FLOAT_EQ(house.CameraY(), groupCamera);

    // Called directly in place of closing the menu. The camera goes from 1 to 2, the height in
    // entry 1, and only now is the finished group swapped for its simplified form.
    house.Game().SetGroup();
    EXPECT_FLOAT_EQ(house.CameraY(), 2.0f);
    EXPECT_FALSE(house.Group(0).Object().ActiveSelf());
    EXPECT_TRUE(house.Simplified(0).Object().ActiveInHierarchy());

    // Group 1 has no simplified form, so it stays as built.
    house.Game().Bulid();
    house.Game().Bulid();
    house.Game().SetGroup();
    EXPECT_TRUE(house.Group(1).Object().ActiveSelf());
    EXPECT_EQ(house.Shown(1), 2);
    EXPECT_FALSE(house.Simplified(1).Object().ActiveSelf());
}

// Optimization is off, so finished groups stand in full and no simplified form shows.
TEST(HouseBuildingTest, ASavedGameShowsTheFinishedGroupsAndTheFirstObjectsOfTheCurrentOne)
{
    HouseGame house({.buildGroupIndex = 3, .buildObjectIndex = 4});
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(house.Shown(g), house.Group(g).ChildCount()) << "group " << g;
    EXPECT_EQ(house.Shown(3), 4);
    for (int g = 4; g < house.GroupCount(); ++g)
        EXPECT_EQ(house.Shown(g), 0) << "group " << g;
    EXPECT_FLOAT_EQ(house.CameraY(), house.Entry(3).cameraVisotaY());
    for (int g = 0; g < house.GroupCount(); ++g)
        EXPECT_FALSE(house.Simplified(g).Object().ActiveSelf());

    // The next build is the fifth object of that group.
    house.Game().Bulid();
    EXPECT_EQ(house.Shown(3), 5);
}

TEST(HouseBuildingTest, WithOptimizationOnlyGroupsWithASimplifiedFormAreSwapped)
{
    // Groups 0 to 2 are finished and group 3 has one object. Group 1 lacks a simplified form and
    // must stay visible, or there would be a gap in the house.
    HouseGame house(
        {.buildGroupIndex = 3, .buildObjectIndex = 1, .optimization = true}, SmallHouse({2, 2, 2, 2}, {0, 2}));
    for (int g : {0, 2}) {
        EXPECT_FALSE(house.Group(g).Object().ActiveSelf()) << "group " << g;
        EXPECT_TRUE(house.Simplified(g).Object().ActiveInHierarchy()) << "group " << g;
    }
    // Simplified(1) still finds a node, so child numbers there match group numbers even where a
    // group has no form.
    EXPECT_TRUE(house.Group(1).Object().ActiveSelf());
    EXPECT_EQ(house.Shown(1), 2);
    EXPECT_FALSE(house.Simplified(1).Object().ActiveSelf());
    EXPECT_EQ(house.Shown(3), 1);
}

TEST(HouseBuildingTest, AFinishedHouseIsRestoredWholeWithTheCameraOfTheEntryAfterIt)
{
    const int groups = static_cast<int>(testing_support::ShippedAssets().house.Groups.size());
    // The index is one past the last group. The camera can still be looked up because the table
    // has four entries beyond the groups.
    HouseGame house({.buildGroupIndex = groups});
    for (int g = 0; g < groups; ++g)
        EXPECT_EQ(house.Shown(g), house.Group(g).ChildCount()) << "group " << g;
    EXPECT_FLOAT_EQ(house.CameraY(), house.Entry(groups).cameraVisotaY());
    // Restoring a finished house must not be reported as progress, even after a second of frames.
    house.Headless().Step(1.0);
    EXPECT_TRUE(house.Headless().Analytics().Events().empty());
}

} // namespace
