/*
 * Plays the game without a window and checks the hints that guide a new player: the locked dice
 * tab, the pointers between views, the no-rolls card and the daily calendar. Each test puts the
 * player's state in place through Profile or the store, taps controls by name, steps time, then
 * reads what is shown. Tests that need a scene to start from changed state load scene 1 again and
 * step before looking. Pointers are checked by geometry: the centre of the hand has to lie inside
 * the control it points at.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/state/Profile.h"
#include "game/ui/DailyRewardModule.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/text/DateTimeText.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

// Asks for activity in the hierarchy, so an active object under an inactive parent counts as not
// shown.
bool Shown(HeadlessGame& game, std::string_view name)
{
    return game.Object(name).ActiveInHierarchy();
}

// The named object must carry a RectNode, as the result is used without a check. Rects are in
// canvas units, so those of two objects can be compared directly.
platform::Rect RectOf(HeadlessGame& game, std::string_view name)
{
    return game.Object(name).GetComponent<platform::RectNode>()->CanvasRect();
}

// Returns a copy, so a caller can keep an old line and compare it with a later one.
std::string Text(HeadlessGame& game, std::string_view name)
{
    return game.Get<platform::Label>(name).Text;
}

// Starts without Step1DiceEnabled, so the tab is locked. The large sum of money lets the test
// build the whole first group in a row.
TEST(OnboardingTest, TheLockedDiceTabShakesAndSaysWhyThenAHandPointsAtItOnceItOpens)
{
    HeadlessGame game;
    Profile::SetMoney(100000);
    game.Step(0.6);
    game.Tap("DiceViewButton");
    EXPECT_TRUE(Shown(game, "LockedDiceTxt"));
    EXPECT_EQ(Text(game, "LockedDiceTxtLine"), "Finish the first group to unlock the dice");
    EXPECT_TRUE(game.Get<platform::Animator>("DiceViewButton").IsPlaying()) << "the tab shakes";
    EXPECT_FALSE(Profile::isWasDice()) << "the locked tab does not open the dice view";
    game.Step(3.0);
    EXPECT_FALSE(Shown(game, "LockedDiceTxt")) << "the line goes after a moment";

    // The first group: the tab unlocks; once its reward is collected a hand points at the tab.
    const int objects = game.Get<UIController>("Canvas").House->Child(0).Child(0).ChildCount();
    // One tap builds one object, and the count comes from the house itself, so the loop still ends
    // with the group if its size changes.
    for (int i = 0; i < objects; ++i) {
        game.Tap("BuildButton");
        game.Step(0.2);
    }
    // The reward menu is expected only after the finished group has been framed, so the wait uses
    // the controller's own constant.
    game.Step(UIController::GroupFramingSeconds);
    ASSERT_TRUE(game.Get<UIController>("Canvas").SpinPrizeMenu->ActiveSelf());
    // The hand must wait until the reward menu is closed, so it is checked on both sides of that
    // tap.
    EXPECT_FALSE(Shown(game, "HandDiceButton"));
    game.Tap("SpinPrizeMenuClose");
    EXPECT_TRUE(Shown(game, "HandDiceButton"));
    EXPECT_TRUE(RectOf(game, "DiceViewButton").Contains(RectOf(game, "HandDiceButton").Center()));
    game.Tap("DiceViewButton");
    EXPECT_TRUE(Profile::isWasDice());
    EXPECT_FALSE(Shown(game, "HandDiceButton"));
}

TEST(OnboardingTest, TheSwitchHintPointsAtTheOtherViewsTab)
{
    HeadlessGame game;
    // Unlocks the dice tab without playing the first group; the frame after it lets the game run
    // with the flag set.
    game.Store().SetInt("Step1DiceEnabled", 1);
    game.Frame();
    Profile::SetMoney(0);
    game.Tap("BuildButton");
    ASSERT_TRUE(Shown(game, "GoToBuildOrDiceTxt"));
    EXPECT_TRUE(RectOf(game, "DiceViewButton").Contains(RectOf(game, "GoToBuildOrDicePointer").Center()));
    game.Tap("NoCoinsMenuClose");

    // The same hint the other way round: out of spins in the dice view, the pointer has to move to
    // the building tab.
    game.Tap("DiceViewButton");
    Profile::SetSpins(0);
    game.Tap("RollButton");
    ASSERT_TRUE(Shown(game, "GoToBuildOrDiceTxt"));
    EXPECT_TRUE(RectOf(game, "BuildingViewButton").Contains(RectOf(game, "GoToBuildOrDicePointer").Center()));
}

TEST(OnboardingTest, TheNoRollsCardSaysWhenTheNextSpinComesWhileOneIsComing)
{
    HeadlessGame game;
    game.Store().SetInt("Step1DiceEnabled", 1);
    // In the first 40 rolls no spin comes back on its own: the card says how to earn one.
    Profile::SetSpins(0);
    game.Frame();
    game.Tap("DiceViewButton");
    game.Tap("RollButton");
    ASSERT_TRUE(Shown(game, "NoRollsMenu"));
    EXPECT_EQ(Text(game, "NoRollsMenuLine"), "Build to earn spins!");

    // Past them, the countdown runs and the card follows it.
    Profile::SetDiceLvl(45);
    // Loads the scene again so that it starts with 45 rolls, past the first 40.
    game.Engine().LoadScene(1);
    game.Step(0.1);
    game.Tap("RollButton");
    ASSERT_TRUE(Shown(game, "NoRollsMenu"));
    const std::string line = Text(game, "NoRollsMenuLine");
    // rfind with position 0 can match only at the start, so this is a "starts with" test. The rest
    // of the time is left open because it keeps running.
    EXPECT_EQ(line.rfind("The next spin comes in 0", 0), 0u) << line;
    // A little over one second, so a countdown shown in seconds must change at least once.
    game.Step(1.05);
    EXPECT_NE(Text(game, "NoRollsMenuLine"), line) << "the time counts down while the card shows";
}

// The wait between claims is 24 hours: 25 hours since the last one leaves a day to claim, while
// 22.5 leaves 1.5 hours, shown as 1:30:00. `streak` is also the index of the next day, as used in
// the RewardButton names.
struct ClaimCase {
    const char* story;
    int streak;
    double hoursSinceClaim;
    int claimable; // -1: none
};

TEST(OnboardingTest, TheCalendarCountsDownToTheNextDayAndItsHandPointsAtTheDayToClaim)
{
    const ClaimCase cases[] = {
        {"a day to claim", 2, 25.0, 2},
        {"an hour and a half to wait", 3, 22.5, -1},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.story);
        HeadlessGame game;
        game.Store().SetInt("Step1DiceEnabled", 1);
        Profile::SetRewardDayStreak(c.streak);
        // The last claim is set back from the game's own clock, not the system's, so the remaining
        // wait is the same on each run.
        game.Store().SetString(
            "LastGetRewardTime", platform::FormatDateTime(game.Clock().Now().AddSeconds(-c.hoursSinceClaim * 3600)));
        Profile::SetDiceLvl(45);
        game.Engine().LoadScene(1);
        game.Step(0.1);
        // Fetched after the scene load, so it is the calendar of the scene under test.
        DailyRewardModule& calendar = game.Get<DailyRewardModule>("Calendar");
        EXPECT_EQ(calendar.ClaimableDay(), c.claimable);
        game.Tap("CalendarButton");
        ASSERT_TRUE(Shown(game, "DailyRewardMenu"));
        if (c.claimable >= 0) {
            EXPECT_EQ(Text(game, "CalendarCountdownTxt"), "Claim!");
            ASSERT_TRUE(Shown(game, "HandGetDailyButton"));
            const std::string day = "RewardButton" + std::to_string(c.claimable);
            EXPECT_TRUE(RectOf(game, day).Contains(RectOf(game, "HandGetDailyButton").Center()));
            // The rest of the loop is about waiting, which a day that is ready to claim does not
            // have.
            continue;
        }
        EXPECT_FALSE(Shown(game, "HandGetDailyButton")) << "no hand points at a day that cannot be claimed";
        EXPECT_EQ(Text(game, "CalendarCountdownTxt"), "1:30:00");
        EXPECT_EQ(Text(game, "DailyRewardMenuLine"), "Next reward in 1:30:00");
        // A locked day answers, then the countdown comes back.
        game.Tap("RewardButton" + std::to_string(c.streak));
        EXPECT_EQ(Text(game, "DailyRewardMenuLine").rfind("This day opens in 1:", 0), 0u);
        // Day 6 is not the next in the streak of 3, so it gets the answer about order instead of a
        // time.
        game.Tap("RewardButton6");
        EXPECT_EQ(Text(game, "DailyRewardMenuLine"), "Claim the days in order, one a day!");
        // Long enough for the answer to give way to the countdown, which by then has dropped from
        // 1:30:00 to about 1:29:57; hence only the prefix is compared.
        game.Step(2.5);
        EXPECT_EQ(Text(game, "DailyRewardMenuLine").rfind("Next reward in 1:29:", 0), 0u);
        // When the wait runs out, the day opens without a restart.
        game.Clock().Advance(90 * 60);
        // The clock has jumped 5,400 seconds, the whole wait, and a single frame must be enough
        // for the same calendar to open day 3.
        game.Frame();
        EXPECT_EQ(calendar.ClaimableDay(), c.streak);
        EXPECT_EQ(Text(game, "CalendarCountdownTxt"), "Claim!");
    }
}

} // namespace
