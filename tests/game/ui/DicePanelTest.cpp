#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dice/TuningAssets.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/DiceMode.h"
#include "game/ui/RollButton.h"
#include "game/ui/SheeldModule.h"
#include "game/ui/UIController.h"
#include "platform/core/CoreFixture.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiQuery.h"
#include "scenes/DicePanel.h"
#include "scenes/DiceView.h"
#include "scenes/GameAssets.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"
#include "support/HeadlessGame.h"

namespace {

constexpr int PrizeNothing = 0;
constexpr int PrizeShield = 9;
constexpr double FrameSeconds = 1.0 / 60.0;

/// The dice view on its own: the hub with the counters and menus a roll uses, the real dice in their tray,
/// the blocker over the controls and the dice panel. The rolls win the prizes of `rewards` in order.
class DicePanelTest : public core_test::CoreFixture {
protected:
    // By default the rolls win nothing, so no prize menu ends a hold and no spins are added that
    // would upset the count.
    void Start(std::vector<std::int32_t> rewards = std::vector<std::int32_t>(40, PrizeNothing))
    {
        Profile::ResetToDefaults();
        // BuildScene reads `assets` during Boot, so the tables must be complete before it.
        assets = testing_support::ShippedAssets();
        assets.economy = TuningAssets::MakeEconomyData(50, 180, {1000}, {1000}, std::move(rewards));
        build = [this](platform::Scene& s) { BuildScene(s); };
        Boot();
        Frames(1);
    }

    void BuildScene(platform::Scene& s)
    {
        platform::SceneObject& canvas = scenes::AddCanvas(s);
        ui = &canvas.AddComponent<UIController>();
        GameController& game = s.CreateObject("GameController").AddComponent<GameController>();
        game.feedback = ui;
        ui->gameController = &game;
        scenes::SceneCore core;
        core.uIController = ui;
        core.gameController = &game;
        core.canvas = &canvas;
        scenes::BuildDiceView(s, core, assets);
        game.DiceObject->SetActive(true);

        const glm::vec4 ink = scenes::Rgb(0);
        ui->SpinTxt = &scenes::AddLabel(s, "SpinTxt", canvas, {0, 0}, {0, 0}, {10, 10}, "", 10, ink);
        ui->NoRollsMenu = &s.CreateObject("NoRollsMenu", &canvas);
        ui->SheeldPizeMenu = &s.CreateObject("SheeldPizeMenu", &canvas);
        ui->NoRollsMenu->SetActive(false);
        ui->SheeldPizeMenu->SetActive(false);
        ui->sheeldModule = &canvas.AddComponent<SheeldModule>();
        for (int i = 0; i < 3; ++i)
            ui->sheeldModule->Sheelds.push_back(&s.CreateObject("Shield" + std::to_string(i), &canvas));

        platform::Image& blocker = scenes::AddPanel(s, "UIBlocker", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0}, ink);
        blocker.Object().GetComponent<platform::RectNode>()->Stretch();
        ui->UIBlocker = &blocker.Object();
        mode = &scenes::AddDicePanel(s, canvas, *ui, *ui->UIBlocker, assets.quests);
        // The blocker lies over the panel, as in the game.
        ui->UIBlocker->GetNode().SetParent(&canvas.GetNode(), platform::KeepWorldPose::No);
        ui->UIBlocker->SetActive(false);
    }

    platform::SceneObject& Button() { return *scene().Find("RollButton"); }
    RollButton& Hold() { return *mode->rollButton; }
    // Compares the picture on show, not a flag, so these two helpers check what the player sees.
    bool ShowsPressed() { return Hold().ButtonImage->Picture == Hold().PressButton; }
    bool ShowsUsual() { return Hold().ButtonImage->Picture == Hold().UsualButton; }
    bool Blocked() const { return ui->UIBlocker->ActiveSelf(); }

    /// What happened at a frame: a roll spent a spin, or the blocker went up or down.
    struct Moment {
        double time;
        std::string what;
    };

    /// Runs frames for `seconds`, writing down every roll and every move of the blocker.
    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame: 1.1 s gives 66 and 0.2 s gives 12, even if the
        // division lands just below the whole number.
        const int frames = static_cast<int>(seconds / FrameSeconds + 0.5);
        for (int i = 0; i < frames; ++i) {
            // A roll is recognised by a falling spin count, so spins paid out at the very same
            // frame could hide it.
            const int spins = Profile::spins();
            const bool blocked = Blocked();
            Frames(1);
            if (Profile::spins() < spins)
                moments.push_back({scene().Time(), "roll"});
            if (Blocked() != blocked)
                moments.push_back({scene().Time(), Blocked() ? "up" : "down"});
        }
    }

    /// Runs frames until the dice have settled and the prize is paid. Fails after 10 s.
    void RunUntilSettled()
    {
        // Returns at once while the blocker is down, so the roll must have started before this is
        // called. The 600 frames are the 10 seconds.
        for (int i = 0; i < 600 && Blocked(); ++i)
            Run(FrameSeconds);
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_FALSE(Blocked()) << "the dice never came to rest";
    }

    int Rolls() const
    {
        int count = 0;
        for (const Moment& m : moments)
            count += m.what == "roll" ? 1 : 0;
        return count;
    }

    scenes::GameAssets assets;
    UIController* ui = nullptr;
    DiceMode* mode = nullptr;
    std::vector<Moment> moments;
};

TEST_F(DicePanelTest, TheSupplyShowsOnTheBarWithTheTimerTheFullNoticeOrTheExtraSpins)
{
    Start();
    struct Case {
        std::int32_t value;
        std::int32_t diceLevel;
        float bar;
        const char* count;
        bool timer;
        bool full;
        const char* extra; // null when the extra label is hidden
    };
    // The timer needs a supply below 50 and more than 40 rolls made, hence the pair 41 and 40.
    // Exactly 50 shows the full notice; above that the bar stays at 50 and the rest goes to the
    // extra label: 65 gives "+ 15".
    const Case cases[] = {
        {12, 41, 12, "12 / 50", true, false, nullptr},
        {12, 40, 12, "12 / 50", false, false, nullptr},
        {50, 41, 50, "50 / 50", false, true, nullptr},
        {65, 41, 50, "50 / 50", false, false, "+ 15"},
    };
    for (const Case& c : cases) {
        Profile::SetDiceLvl(c.diceLevel);
        // Different from the value passed to DisplayRolls, which proves that the hub's counter
        // shows the profile's spins and not the argument.
        Profile::SetSpins(1234);
        mode->DisplayRolls(c.value, 50);
        const std::string which = std::to_string(c.value) + " after " + std::to_string(c.diceLevel) + " rolls";
        EXPECT_EQ(mode->SpinSlider->Max(), 50.0f) << which;
        EXPECT_EQ(mode->SpinSlider->Value(), c.bar) << which;
        EXPECT_EQ(mode->SliderSpintCountTxt->Text, c.count) << which;
        EXPECT_EQ(mode->SpinsTimerTxtObject->ActiveSelf(), c.timer) << which;
        EXPECT_EQ(mode->FullSpinsTxtObject->ActiveSelf(), c.full) << which;
        EXPECT_EQ(mode->DopSpinsTxtObject->ActiveSelf(), c.extra != nullptr) << which;
        if (c.extra) {
            EXPECT_EQ(mode->DopSpinsTxt->Text, c.extra) << which;
        }
        EXPECT_EQ(ui->SpinTxt->Text, "1,234") << which;
    }
}

TEST_F(DicePanelTest, TheTimerShowsMinutesAndSecondsWithAtLeastTwoDigitsEach)
{
    Start();
    // Minutes are not carried into hours: 6000 s stays "100:00".
    const std::pair<std::int32_t, const char*> cases[]
        = {{125, "02:05"}, {59, "00:59"}, {0, "00:00"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) {
        mode->DisplayTimer(seconds);
        EXPECT_EQ(mode->SpinsTimerTxt->Text, text) << seconds << " s";
        EXPECT_EQ(mode->TimeValue, text);
        EXPECT_EQ(mode->TimerMinutes * 60 + mode->TimerSecornds, seconds);
    }
}

TEST_F(DicePanelTest, AHeldButtonRollsOneSecondAfterEachPayoutUntilTheSpinsRunOut)
{
    Start();
    Profile::SetSpins(3);
    platform::QueuePress(*engine, Button());
    // One frame delivers the press and starts the first roll, which raises the blocker that
    // RunUntilSettled waits for.
    Run(FrameSeconds);
    EXPECT_TRUE(ShowsPressed());
    for (int roll = 0; roll < 3; ++roll) {
        RunUntilSettled();
        // A little more than the one-second wait, so the next roll is under way when the loop
        // comes round. After the third roll, this is where the fourth attempt finds no spins.
        Run(1.1);
    }

    ASSERT_EQ(Rolls(), 3);
    // Each next roll waits for the blocker to drop, then a second more (and the frame that sees it drop).
    double droppedAt = -1;
    int rollsAfterADrop = 0;
    for (const Moment& m : moments) {
        if (m.what == "down")
            droppedAt = m.time;
        if (m.what == "roll" && droppedAt >= 0) {
            // The tiny allowance is for rounding in the summed frame times.
            EXPECT_GE(m.time - droppedAt, 1.0 - 1e-9);
            EXPECT_LE(m.time - droppedAt, 1.0 + 2 * FrameSeconds);
            ++rollsAfterADrop;
        }
    }
    // Three rolls have two waits between them. The count also makes sure that the checks in the
    // loop really ran.
    EXPECT_EQ(rollsAfterADrop, 2);

    // The fourth attempt found no spin: the menu opens and the button lets go although it is still held.
    EXPECT_TRUE(ui->NoRollsMenu->ActiveSelf());
    EXPECT_FALSE(Hold().IsStarted);
    EXPECT_TRUE(ShowsUsual());
    // With no spins left, a further attempt would not appear as a roll, but it would give a haptic
    // pulse; an unchanged count shows that the loop has stopped.
    const size_t pulses = haptics.Pulses().size();
    Run(3.0);
    EXPECT_EQ(haptics.Pulses().size(), pulses) << "the loop kept asking for rolls";
    platform::QueueRelease(*engine, Button());
    Run(FrameSeconds);
}

TEST_F(DicePanelTest, TheReleaseReachesTheButtonUnderTheBlockerAndEndsTheHold)
{
    Start();
    Profile::SetSpins(10);
    platform::QueuePress(*engine, Button());
    Run(0.2);
    ASSERT_TRUE(Blocked());
    // The blocker covers the button now; the finger that pressed it still reaches it.
    platform::QueueRelease(*engine, Button());
    Run(FrameSeconds);
    EXPECT_TRUE(ShowsUsual());
    EXPECT_FALSE(Hold().IsStarted);
    RunUntilSettled();
    Run(2.0);
    // Nine spins are left and two seconds have passed, so only the release can have kept a second
    // roll from starting.
    EXPECT_EQ(Rolls(), 1);
}

TEST_F(DicePanelTest, ASecondFingerStartsNoSecondLoopAndEitherReleaseEndsIt)
{
    Start();
    Profile::SetSpins(10);
    platform::QueuePress(*engine, Button(), 0);
    Run(FrameSeconds);
    RunUntilSettled();
    // Between two rolls the button is uncovered for the second finger.
    platform::QueuePress(*engine, Button(), 1);
    // Half a second into the wait: a press that rolled by itself would already have made it two.
    // The 0.6 s below completes the first finger's second, and the roll it was waiting for comes.
    Run(0.5);
    EXPECT_EQ(Rolls(), 1);
    Run(0.6);
    EXPECT_EQ(Rolls(), 2);

    RunUntilSettled();
    platform::QueueRelease(*engine, Button(), 1);
    Run(FrameSeconds);
    EXPECT_TRUE(ShowsUsual());
    Run(2.0);
    EXPECT_EQ(Rolls(), 2) << "the first finger, still down, kept rolling";
}

// The shield's card closes by itself: the hold waits it out, then rolls on a second later.
TEST_F(DicePanelTest, AHoldRollsOnAcrossTheShieldCardOnceItHasClosed)
{
    Start({PrizeShield, PrizeNothing, PrizeNothing});
    Profile::SetSpins(10);
    platform::QueuePress(*engine, Button());
    Run(FrameSeconds);
    RunUntilSettled();
    EXPECT_TRUE(ui->SheeldPizeMenu->ActiveSelf());
    EXPECT_TRUE(Hold().IsStarted);
    EXPECT_TRUE(ShowsPressed());
    Run(1.4);
    EXPECT_TRUE(ui->SheeldPizeMenu->ActiveSelf());
    EXPECT_EQ(Rolls(), 1) << "rolled under the shield's card";
    Run(0.2);
    ASSERT_FALSE(ui->SheeldPizeMenu->ActiveSelf());
    Run(1.1);
    EXPECT_EQ(Rolls(), 2);
    EXPECT_EQ(Profile::sheeld(), 1);
    EXPECT_FALSE(Hold().HoldStopObject->ActiveSelf());
}

// A hold that runs out says so under the button for a moment; a single tap with no spin has only its menu.
TEST_F(DicePanelTest, AHoldCutShortSaysWhyAndASingleRefusedTapDoesNot)
{
    Start();
    Profile::SetSpins(2);
    platform::QueuePress(*engine, Button());
    Run(FrameSeconds);
    for (int roll = 0; roll < 2; ++roll) {
        RunUntilSettled();
        Run(1.1);
    }
    ASSERT_FALSE(Hold().IsStarted);
    platform::SceneObject& line = *Hold().HoldStopObject;
    EXPECT_TRUE(line.ActiveSelf());
    EXPECT_EQ(Hold().HoldStopTxt->Text, "Out of spins");
    Run(Hold().HoldStopSeconds + 0.1);
    EXPECT_FALSE(line.ActiveSelf());

    platform::QueueRelease(*engine, Button());
    Run(FrameSeconds);
    ui->NoRollsMenu->SetActive(false);
    platform::QueuePress(*engine, Button());
    Run(FrameSeconds);
    EXPECT_TRUE(ui->NoRollsMenu->ActiveSelf());
    EXPECT_FALSE(line.ActiveSelf());
}

TEST_F(DicePanelTest, LeavingTheDiceViewMidHoldLeavesTheButtonReadyForTheNextPress)
{
    Start();
    Profile::SetSpins(10);
    platform::QueuePress(*engine, Button());
    Run(FrameSeconds);
    RunUntilSettled();
    // The view is left during the wait between two rolls, with the finger still down and the hold
    // still running.
    mode->SetInfo(false);
    Run(0.2);
    mode->SetInfo(true);
    EXPECT_TRUE(ShowsUsual());
    // A second finger, since the first was never released. The roll comes within one frame, so
    // nothing of the interrupted hold may keep the button from starting again.
    platform::QueuePress(*engine, Button(), 1);
    Run(FrameSeconds);
    EXPECT_EQ(Rolls(), 2);
    EXPECT_TRUE(ShowsPressed());
}

} // namespace
