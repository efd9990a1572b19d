/*
 * Checks the daily reward calendar: which day can be claimed, how the cards look, what a claim
 * pays and how the seven-day cycle survives scene starts and restarts. Tests put the last claim
 * time and streak into the store or Profile, call StartScene, then tap controls by name and read
 * the calendar, the hub and the store. The scene's objects exist only after StartScene, which
 * points `calendar` and `ui` at the newest ones. Time passes for the calendar when a test moves
 * the clock or writes an earlier claim time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/flow/LoadingSystem.h"
#include "game/state/Profile.h"
#include "game/state/SaveSystem.h"
#include "game/ui/DailyRewardModule.h"
#include "game/ui/UIController.h"
#include "platform/core/CoreFixture.h"
#include "platform/core/Node.h"
#include "platform/text/DateTimeText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiQuery.h"
#include "scenes/Calendar.h"
#include "scenes/Hud.h"
#include "scenes/SceneCore.h"

namespace {

constexpr double Hour = 3600.0;
constexpr int Nobody = -1;

/// A scene with the real hub, its counters and reward menus, and the calendar; no house and no dice, so
/// the start-up runs the saved progress and the interface only. Scene starts and app restarts share the store.
class CalendarTest : public core_test::CoreFixture {
protected:
    // Prepares the builder without starting a scene, so a test can still fill the store. Until
    // StartScene runs, `calendar` and `ui` do not point into a live scene.
    void SetUp() override
    {
        // Profile and SaveSystem keep their state outside the fixture, so what the previous test
        // left has to be cleared.
        Profile::ResetToDefaults();
        SaveSystem::ResetForTests();
        // Runs again at each scene start and points `calendar` and `ui` at the new objects;
        // pointers a test took from the scene before must not be used afterwards.
        build = [this](platform::Scene& s) {
            scenes::SceneCore core = scenes::BuildSceneCore(s, GameController::Mode::Building);
            core.loadingSystem->gameController = nullptr;
            scenes::AddMainMenus(s, core);
            calendar = &scenes::AddCalendar(s, *core.canvas, *core.uIController);
            scenes::FinishScene(core);
            ui = core.uIController;
        };
    }

    /// The first scene start of a process, or the next one in the same process.
    void StartScene()
    {
        // An existing engine means a later scene of the same process, where the progress is not
        // loaded again.
        if (engine)
            engine->Boot(1);
        else
            Boot(1);
        Frames(1);
    }
    /// The app quits after a focus loss and starts afresh: the profile is read back from the store.
    void RestartApp()
    {
        // The order matters: the focus loss saves the profile, and only then may it be wiped.
        // Wiping first would save the defaults. Resetting SaveSystem makes the next start read the
        // store again.
        engine->SendFocus(false);
        Profile::ResetToDefaults();
        SaveSystem::ResetForTests();
        StartScene();
    }
    void Tap(const std::string& name)
    {
        // The tap is only queued; the frame after it delivers it.
        platform::QueueTap(*engine, Control(name));
        Frames(1);
    }
    /// Opens the calendar, lets the card settle and claims today's day.
    void Claim()
    {
        Tap("CalendarButton");
        Frames(20);
        // The streak is also the index of today's card, so a streak of 2 taps RewardButton2.
        Tap("RewardButton" + std::to_string(Profile::rewardDayStreak()));
    }
    void ClaimedAt(double hoursAgo)
    {
        // A negative value puts the claim in the future, as after a clock set back: -2 is two
        // hours from now. 23 + 59.0 / 60 hours are 86,340 seconds, one minute short of a day.
        store.SetString("LastGetRewardTime", platform::FormatDateTime(clock.Now().AddSeconds(-hoursAgo * Hour)));
    }

    platform::SceneObject& Control(const std::string& name) { return *platform::FindControl(scene(), name); }
    bool Shown(const std::string& name) { return Control(name).ActiveInHierarchy(); }
    /// The one day that can be claimed, or Nobody.
    int Claimable() const
    {
        // The search goes on after the first hit so that a second open day is reported as well.
        int found = Nobody;
        for (int i = 0; i < DailyRewardModule::Days; ++i)
            if (calendar->RewardButtons[static_cast<size_t>(i)]->Interactable()) {
                EXPECT_EQ(found, Nobody) << "two days can be claimed";
                found = i;
            }
        return found;
    }
    /// The days as the player sees them: t taken, T today, l locked.
    std::string Looks() const
    {
        std::string looks;
        for (int i = 0; i < DailyRewardModule::Days; ++i) {
            const platform::Picture& p = calendar->RewardButtonsImages[static_cast<size_t>(i)]->Picture;
            // The seventh card has three larger sprites of its own. A picture outside its card's
            // set shows up as '?', which no expected string contains.
            const bool big = i == DailyRewardModule::Days - 1;
            looks += p == (big ? calendar->GetRewardSpriteBIG : calendar->GetRewardSprite) ? 't'
                : p == (big ? calendar->RewardSpriteBIG : calendar->RewardSprite)          ? 'T'
                : p == (big ? calendar->LockRewardSpriteBIG : calendar->LockRewardSprite)  ? 'l'
                                                                                           : '?';
        }
        return looks;
    }

    DailyRewardModule* calendar = nullptr;
    UIController* ui = nullptr;
};

struct SetUpCase {
    const char* story;
    int streak;
    std::optional<double> hoursSinceClaim; // none: never claimed
    bool foundThroughHand;                 // the tutorial's calendar hand has been followed
    int claimable;
    const char* looks;
    // Holds only when today can be claimed and the hand has been followed; either one alone leaves
    // the menu closed.
    bool opensByItself;
};

TEST_F(CalendarTest, SetUpShowsTheDaysAndOffersTodayOnceADayHasPassed)
{
    // The streak is the number of days taken, so 2 gives "tt" and then 'T' once 24 hours have
    // passed, or 'l' before that. Staying away for a week does not reset it. A claim time in the
    // future counts as less than a day ago.
    const SetUpCase cases[] = {
        {"first start", 0, std::nullopt, false, 0, "Tllllll", false},
        {"first start after the hand", 0, std::nullopt, true, 0, "Tllllll", true},
        {"a minute short of a day", 2, 23 + 59.0 / 60, true, Nobody, "ttlllll", false},
        {"a day to the second", 2, 24, true, 2, "ttTllll", true},
        {"a week away keeps the cycle", 4, 24 * 7, false, 4, "ttttTll", false},
        {"the seventh day", 6, 30, false, 6, "ttttttT", false},
        {"clock set back before the claim", 1, -2, true, Nobody, "tllllll", false},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.story);
        // Dropping the engine makes StartScene boot like a new process. The store outlives it, so
        // the keys of the previous case are deleted by hand.
        engine.reset();
        for (const char* key : {"LastGetRewardTime", "EnableHandCalendarButton", "RewardDayStreak"})
            store.DeleteKey(key);
        SetUp();
        if (c.hoursSinceClaim)
            ClaimedAt(*c.hoursSinceClaim);
        if (c.foundThroughHand)
            store.SetInt("EnableHandCalendarButton", 1);
        // The streak has to be in the store before StartScene, which loads it into the profile.
        store.SetInt("RewardDayStreak", c.streak);
        StartScene();
        EXPECT_EQ(Claimable(), c.claimable);
        EXPECT_EQ(Looks(), c.looks);
        EXPECT_EQ(Shown("DailyRewardMenu"), c.opensByItself);
        EXPECT_TRUE(Shown("CalendarButton"));
    }
}

TEST_F(CalendarTest, AnUnreadableClaimTimeCountsAsNoClaim)
{
    store.SetString("LastGetRewardTime", "yesterday-ish");
    StartScene();
    EXPECT_EQ(Claimable(), 0);
}

TEST_F(CalendarTest, ClaimingPaysClosesAndStoresTheTimeAtOnceAndTheStreakAtTheFocusLoss)
{
    StartScene();
    const int spins = Profile::spins();
    Tap("CalendarButton");
    ASSERT_TRUE(Shown("DailyRewardMenu"));
    Frames(20);
    Tap("RewardButton0");

    EXPECT_FALSE(Shown("DailyRewardMenu"));
    EXPECT_EQ(Profile::spins(), spins + 60);
    EXPECT_TRUE(ui->SpinPrizeMenu->ActiveSelf());
    EXPECT_EQ(ui->SpinPrizeTxtCount->Text, "+60 spins");
    EXPECT_EQ(ui->SpinPrizeWhyTxt->Text, "Daily reward");
    EXPECT_EQ(Profile::rewardDayStreak(), 1);
    EXPECT_EQ(Claimable(), Nobody);
    EXPECT_EQ(Looks(), "tllllll");
    EXPECT_EQ(store.GetString("LastGetRewardTime"), platform::FormatDateTime(clock.Now()));
    // The claim time is already stored, while the new streak still lives in the profile alone; the
    // focus loss at the end writes it.
    EXPECT_FALSE(store.HasKey("RewardDayStreak"));

    // Reopened in the same scene, the calendar offers nothing more.
    Tap("CalendarButton");
    Frames(20);
    // The next day's button stays locked until a day has passed, so this tap must pay nothing and
    // leave the streak at 1.
    Tap("RewardButton1");
    EXPECT_EQ(Profile::rewardDayStreak(), 1);
    Tap("DailyRewardMenuClose");
    EXPECT_FALSE(Shown("DailyRewardMenu"));

    engine->SendFocus(false);
    EXPECT_EQ(store.GetInt("RewardDayStreak", -1), 1);
}

struct RewardCase {
    int day; // index
    int coins;
    int spins;
    // An index into the hub's MoneyTextsRectTransforms, which set where the label appears: 85000
    // goes to entry 2, while 100000 and 250000 go to entry 3.
    std::size_t anchor; // of the amount-won label
};

TEST_F(CalendarTest, EachDayPaysItsRewardThroughTheHub)
{
    const RewardCase cases[] = {
        {0, 0, 60, 0},
        {1, 0, 40, 0},
        {2, 0, 50, 0},
        {3, 85000, 0, 2},
        {4, 0, 100, 0},
        {5, 100000, 0, 3},
        {6, 250000, 240, 3},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day + 1));
        // Later scene starts in this process do not reload the store, so the streak set here
        // stands. The first pass does load, but its day is 0, the default.
        Profile::SetRewardDayStreak(c.day);
        // Without a stored claim time the day is open; the claim from the round before would lock
        // it.
        store.DeleteKey("LastGetRewardTime");
        StartScene();
        // Hidden first, so that an open menu after the claim can come only from this day's reward.
        ui->SpinPrizeMenu->SetActive(false);
        const int money = Profile::money();
        const int spins = Profile::spins();
        Claim();

        EXPECT_EQ(Profile::money(), money + c.coins);
        EXPECT_EQ(Profile::spins(), spins + c.spins);
        EXPECT_EQ(ui->SpinPrizeMenu->ActiveSelf(), c.spins > 0);
        if (c.spins > 0) {
            EXPECT_EQ(ui->SpinPrizeTxtCount->Text, "+" + std::to_string(c.spins) + " spins");
        }
        EXPECT_EQ(ui->AddMoneyTxtGameObject->ActiveSelf(), c.coins > 0);
        if (c.coins > 0) {
            EXPECT_EQ(ui->AddMoneyTxt->Text, Profile::CostToString(c.coins));
            EXPECT_EQ(ui->AddMoneyTxtTransform->Position(), ui->MoneyTextsRectTransforms[c.anchor]->Position());
            // The counter starts from the old balance and counts up to the new one.
            EXPECT_NE(ui->MoneyTxt->Text, Profile::CostToString(Profile::money()));
            Frames(90);
            EXPECT_EQ(ui->MoneyTxt->Text, Profile::CostToString(Profile::money()));
        }
        // Day index 6 gives 7 % 7 = 0, which starts the next week.
        EXPECT_EQ(Profile::rewardDayStreak(), (c.day + 1) % 7);
    }
}

TEST_F(CalendarTest, AWeekOfDailyClaimsWrapsToDayOneAndSurvivesARestart)
{
    StartScene();
    for (int day = 0; day < DailyRewardModule::Days; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        ASSERT_EQ(Claimable(), day);
        Claim();
        ui->SpinPrizeMenu->SetActive(false);
        // Later that day nothing is on offer, even after a restart of the app.
        clock.Advance(23 * Hour + 59 * 60);
        RestartApp();
        EXPECT_EQ(Claimable(), Nobody);
        // With the 23 hours and 59 minutes above, this makes exactly 24 hours, the earliest moment
        // at which the next day opens.
        clock.Advance(60);
        // A plain scene start this time: the calendar must look at the clock again without a
        // restart of the app.
        StartScene();
    }
    EXPECT_EQ(Profile::rewardDayStreak(), 0);
    EXPECT_EQ(Claimable(), 0);
    EXPECT_EQ(Looks(), "Tllllll");
}

} // namespace
