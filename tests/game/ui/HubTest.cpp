#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "game/building/BuildingMode.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/MoneyEffect.h"
#include "game/ui/UIController.h"
#include "platform/core/Node.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "support/HeadlessGame.h"

namespace {

using Pulse = platform::RecordingHaptics::Pulse;

// The main scene after its start-up, in the building view, with the dice tab unlocked.
class Hub : public testing_support::HeadlessGame {
public:
    Hub()
    {
        // A player past the first group: the tutorial has unlocked the dice tab.
        Store().SetInt("Step1DiceEnabled", 1);
        Frame();
    }
    UIController& Ui() { return Get<UIController>("Canvas"); }

    // Every value the label shows from now on, frame by frame, for `seconds`.
    std::vector<std::string> Shown(const platform::Label& label, double seconds, std::string first)
    {
        std::vector<std::string> shown{std::move(first)};
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frame();
            if (label.Text != shown.back())
                shown.push_back(label.Text);
        }
        return shown;
    }
};

TEST(HubTest, TheCoinCounterCountsUpInFifteenthsAndLandsOnTheBalance)
{
    Hub game;
    Profile::SetMoney(1500);
    game.Ui().MoneyToString(1000);
    const auto shown = game.Shown(*game.Ui().MoneyTxt, 1.0, game.Ui().MoneyTxt->Text);
    ASSERT_EQ(shown.size(), 17u);
    EXPECT_EQ(shown.front(), "1,000");
    EXPECT_EQ(shown[1], "1,033");
    EXPECT_EQ(shown[2], "1,066");
    EXPECT_EQ(shown[15], "1,495");
    EXPECT_EQ(shown.back(), "1,500");
    EXPECT_FALSE(game.Ui().IsSequenceRunning("MoneyAnimIE"));
}

TEST(HubTest, TheCoinCounterCountsDownAfterABuildAndJumpsSmallChanges)
{
    Hub game;
    Profile::SetMoney(900);
    game.Ui().MoneyToString(1000);
    auto shown = game.Shown(*game.Ui().MoneyTxt, 1.0, game.Ui().MoneyTxt->Text);
    ASSERT_EQ(shown.size(), 18u);
    EXPECT_EQ(shown[1], "994");
    EXPECT_EQ(shown[16], "904");
    EXPECT_EQ(shown.back(), "900");

    // Under fifteen coins the step is zero: the next update shows the balance.
    Profile::SetMoney(910);
    game.Ui().MoneyToString(900);
    shown = game.Shown(*game.Ui().MoneyTxt, 0.5, game.Ui().MoneyTxt->Text);
    EXPECT_EQ(shown, (std::vector<std::string>{"900", "910"}));
}

TEST(HubTest, TheAmountWonSitsAtTheAnchorOfItsNumberOfDigits)
{
    Hub game;
    UIController& ui = game.Ui();
    const std::pair<int, int> cases[]
        = {{999, 0}, {1000, 1}, {9999, 1}, {10000, 2}, {99999, 2}, {100000, 3}, {250000, 3}, {0, 0}, {-5, 0}};
    for (const auto& [amount, anchor] : cases) {
        ui.DiceMoneyShow(amount);
        EXPECT_EQ(ui.AddMoneyTxtTransform->Position(), ui.MoneyTextsRectTransforms[anchor]->Position()) << amount;
        EXPECT_TRUE(ui.AddMoneyTxtGameObject->ActiveSelf());
    }
    ui.DiceMoneyShow(250000);
    EXPECT_EQ(ui.AddMoneyTxt->Text, "250,000");
}

struct SpinEffectCase {
    int reward;
    std::vector<std::string> steps; // what the counter shows, from the balance before the reward
};

TEST(HubTest, TheSpinEffectStepsOncePerPieceByATenthOfTheReward)
{
    const SpinEffectCase cases[] = {
        {240, {"10", "34", "58", "82", "106", "130", "154", "178", "202", "226", "250"}},
        {85, {"10", "18", "26", "34", "42", "50", "58", "66", "74", "82", "90", "95"}},
        {5, {"10", "11", "12", "13", "14", "15"}},
    };
    for (const SpinEffectCase& c : cases) {
        Hub game;
        Profile::SetSpins(10);
        game.Ui().SpinTxt->Text = "10";
        Profile::AddSpins(c.reward); // the calendar pays, then the hub shows
        game.Ui().SetSpinDailyPrizeMenu(c.reward);
        EXPECT_EQ(game.Ui().SpinPrizeTxtCount->Text, "+" + std::to_string(c.reward) + " spins");
        EXPECT_EQ(Profile::spins(), 10 + c.reward) << "the spins are paid when the menu opens";
        game.Step(0.3); // the menu pops in
        game.Tap("SpinPrizeMenuClose");
        EXPECT_FALSE(game.Ui().SpinPrizeMenu->ActiveSelf());
        EXPECT_EQ(game.Shown(*game.Ui().SpinTxt, 3.0, "10"), c.steps) << c.reward;
    }
}

// Every piece of the spin effect ends where it lands: on the spin counter, in any window shape, and then
// it goes out instead of hanging over the count.
TEST(HubTest, TheSpinPiecesLandOnTheCounterAndGoOutInAnyWindow)
{
    for (const glm::ivec2 screen : {glm::ivec2{540, 960}, glm::ivec2{1280, 720}}) {
        Hub game;
        game.Engine().SetScreenSize({540, 960});
        Profile::SetSpins(10);
        Profile::AddSpins(60); // the calendar pays, then the hub shows
        game.Ui().SetSpinDailyPrizeMenu(60);
        game.Step(0.3);
        game.Tap("SpinPrizeMenuClose");
        // The window changes shape while the pieces are out.
        game.Engine().SetScreenSize(screen);
        const glm::vec2 counter
            = game.Object("SpinTxtIcon").GetComponent<platform::RectNode>()->CanvasRect().Center();
        // Where each piece was last seen before it went out.
        std::vector<glm::vec2> last(game.Ui().moneyEffects.size(), glm::vec2(-1000.0f));
        for (int frame = 0; frame < 180; ++frame) {
            game.Frame();
            for (size_t i = 0; i < last.size(); ++i)
                if (game.Ui().moneyEffects[i]->IsFlying())
                    last[i] = game.Ui().moneyEffects[i]->MoneyTransform->Object().GetComponent<platform::RectNode>()
                                  ->CanvasRect()
                                  .Center();
        }
        ASSERT_FALSE(last.empty());
        for (size_t i = 0; i < last.size(); ++i) {
            EXPECT_FALSE(game.Ui().moneyEffects[i]->IsFlying()) << "piece " << i << " still hangs in the air";
            EXPECT_LT(glm::distance(last[i], counter), 3.0f * MoneyEffect::LandingDistance)
                << "piece " << i << " went out away from the counter in " << screen.x << " x " << screen.y;
        }
        EXPECT_EQ(game.Ui().SpinTxt->Text, "70");
    }
}

TEST(HubTest, AQuestTierPaysAtOnceAndOpensItsMenuASecondLaterUnderTheBlocker)
{
    Hub game;
    UIController& ui = game.Ui();
    Profile::SetSpins(4);
    Profile::AddSpins(60); // the quest pays, then the hub shows
    ui.SetSpinQuestMenu(60);
    EXPECT_EQ(Profile::spins(), 64);
    EXPECT_EQ(ui.SpinPrizeTxtCount->Text, "+60 spins");
    EXPECT_TRUE(ui.UIBlocker->ActiveSelf());
    game.Step(0.95);
    EXPECT_FALSE(ui.SpinPrizeMenu->ActiveSelf());
    game.Step(0.1);
    EXPECT_TRUE(ui.SpinPrizeMenu->ActiveSelf());
    EXPECT_FALSE(ui.UIBlocker->ActiveSelf());
    game.Step(0.3);
    game.Tap("SpinPrizeMenuClose");
    EXPECT_FALSE(ui.IsQuestSpinReward);
    EXPECT_EQ(Profile::buildGroupIndex(), 0) << "a quest's reward does not move the building on";

    Profile::SetMoney(1000);
    Profile::AddMoney(2500); // the quest pays, then the hub shows
    ui.SetMoneySpinQuestMenu(2500);
    EXPECT_EQ(Profile::money(), 3500);
    game.Step(1.3);
    EXPECT_TRUE(ui.MoneyPrizeMenu->ActiveSelf());
    EXPECT_EQ(ui.MoneyPrizeTxtCount->Text, "2,500");
    game.Tap("MoneyPrizeMenuClose");
    EXPECT_FALSE(ui.MoneyPrizeMenu->ActiveSelf());
    EXPECT_EQ(ui.MoneyTxt->Text, "1,000") << "the counter counts the reward in from the old balance";
    EXPECT_EQ(ui.AddMoneyTxt->Text, "2,500");
}

// The announcement's Go is the player's choice to play: the card waits for it.
TEST(HubTest, AMiniGamePrizeIsAnnouncedUntilItsGoIsTapped)
{
    const std::pair<void (UIController::*)(), const char*> cases[]
        = {{&UIController::ActiveTheasureHunterPrizeMenu, "TheasureHunterPrizeMenu"},
            {&UIController::ActiveAttackPrizeMenu, "AttackPrizeMenu"}};
    for (const auto& [announce, menu] : cases) {
        Hub game;
        game.Tap("DiceViewButton");
        (game.Ui().*announce)();
        game.Step(5.0);
        EXPECT_EQ(game.Engine().ActiveSceneIndex(), 1);
        EXPECT_FALSE(game.Ui().BlackoutOn->ActiveSelf());
        EXPECT_TRUE(game.Object(menu).ActiveSelf()) << menu;
    }
}

TEST(HubTest, GoLeavesForTheMiniGameAtOnceAndNoRollStartsOnceItIsWon)
{
    const std::tuple<int, void (UIController::*)(), const char*> cases[]
        = {{2, &UIController::ActiveTheasureHunterPrizeMenu, "TheasureHunterPrizeMenuClose"},
            {3, &UIController::ActiveAttackPrizeMenu, "AttackPrizeMenuClose"}};
    for (const auto& [scene, announce, go] : cases) {
        Hub game;
        game.Tap("DiceViewButton");
        Profile::SetSpins(5);
        (game.Ui().*announce)();
        game.Ui().Roll();
        EXPECT_EQ(Profile::spins(), 5) << "the prize is won: no roll may start before the scene changes";
        game.Step(0.3);
        game.Tap(go);
        EXPECT_TRUE(game.Ui().BlackoutOn->ActiveSelf()) << "Go starts the scene change at once";
        game.Step(0.1);
        game.Ui().Roll();
        EXPECT_EQ(Profile::spins(), 5);
        game.Step(0.6);
        EXPECT_EQ(game.Engine().ActiveSceneIndex(), scene);
    }
}

TEST(HubTest, ARollWithNoSpinIsRefusedAndTheLastSpinRolls)
{
    Hub game;
    game.Tap("DiceViewButton");
    Profile::SetSpins(0);
    const size_t pulses = game.Haptics().Pulses().size();
    game.Tap("RollButton");
    EXPECT_TRUE(game.Ui().NoRollsMenu->ActiveSelf());
    EXPECT_EQ(game.Haptics().Pulses().size(), pulses + 1);
    game.Step(0.3); // the menu pops in
    game.Tap("NoRollsMenuClose");
    EXPECT_FALSE(game.Ui().NoRollsMenu->ActiveSelf());

    Profile::SetSpins(1);
    game.Tap("RollButton");
    EXPECT_FALSE(game.Ui().NoRollsMenu->ActiveSelf());
    EXPECT_EQ(game.Ui().SpinTxt->Text, "0");
    EXPECT_TRUE(game.Object("UIBlocker").ActiveSelf());
}

TEST(HubTest, ABuildNeedsCoinsEqualToThePriceAndARefusalPulsesOnce)
{
    Hub game;
    Profile::SetCost(5);
    Profile::SetMoney(4);
    game.Tap("BuildButton");
    EXPECT_TRUE(game.Ui().NoCoinsMenu->ActiveSelf());
    EXPECT_EQ(game.Haptics().Pulses(), std::vector{Pulse::Medium});
    EXPECT_EQ(Profile::buildObjectIndex(), 0);
    game.Step(0.2); // the hold's lock after a refusal
    game.Tap("NoCoinsMenuClose");

    Profile::SetMoney(5);
    game.Tap("BuildButton");
    EXPECT_EQ(Profile::buildObjectIndex(), 1);
    EXPECT_EQ(Profile::money(), 0);
    // The build itself gives a selection pulse; the hub gives none for a build that goes ahead.
    EXPECT_EQ(game.Haptics().Pulses(), (std::vector{Pulse::Medium, Pulse::Selection}));
}

TEST(HubTest, EachViewClosesTheOtherViewsRefusalAndTheDiceViewOutlivesASceneLoad)
{
    Hub game;
    game.Ui().NoCoinsMenu->SetActive(true);
    game.Tap("DiceViewButton");
    EXPECT_FALSE(game.Ui().NoCoinsMenu->ActiveSelf());
    EXPECT_TRUE(Profile::isWasDice());
    EXPECT_TRUE(game.Object("DiceObject").ActiveSelf());
    EXPECT_FALSE(game.Object("MainCameraObject").ActiveSelf());

    game.Ui().NoRollsMenu->SetActive(true);
    game.Tap("BuildingViewButton");
    EXPECT_FALSE(game.Ui().NoRollsMenu->ActiveSelf());
    EXPECT_FALSE(Profile::isWasDice());

    // Back from a mini-game, the main scene opens the view last chosen.
    game.Tap("DiceViewButton");
    game.Engine().LoadScene(2);
    game.Frame();
    game.Engine().LoadScene(1);
    game.Step(0.1);
    EXPECT_TRUE(game.Object("DiceObject").ActiveSelf());
    EXPECT_FALSE(game.Object("MainCameraObject").ActiveSelf());
}

TEST(HubTest, AHoldBuildsOnItsScheduleUntilTheGroupIsFinished)
{
    Hub game;
    BuildingMode& panel = *game.Ui().buildingMode;
    const int objects = game.Ui().House->Child(0).Child(0).ChildCount();
    const int spins = Profile::spins();
    game.Press("BuildButton");
    std::vector<double> builtAt{0.0};
    double seconds = 0.0;
    while (!game.Ui().SpinPrizeMenu->ActiveSelf() && seconds < 10.0) {
        const int before = Profile::buildObjectIndex();
        game.Frame();
        seconds += 1.0 / 60.0;
        if (Profile::buildObjectIndex() != before && Profile::buildObjectIndex() != 0)
            builtAt.push_back(seconds);
    }
    // Each wait ends at the first frame after it: 0.24 s, then 0.23 s more, and so on.
    ASSERT_GE(builtAt.size(), 4u);
    EXPECT_NEAR(builtAt[1], 0.25, 1e-9);
    EXPECT_NEAR(builtAt[2], 0.4833333, 1e-6);
    EXPECT_NEAR(builtAt[3], 0.7166667, 1e-6);

    // The last object pays the group's spins at once and stops the hold; the panel shows the group full
    // until the reward is collected, then the next group.
    EXPECT_EQ(Profile::buildGroupIndex(), 1);
    EXPECT_GT(Profile::spins(), spins);
    EXPECT_EQ(panel.GroupCountTxt->Text, std::to_string(objects) + " / " + std::to_string(objects));
    const std::string finished = panel.GroupNameTxt->Text;
    // The card names the group and its reward in words.
    EXPECT_EQ(game.Ui().SpinPrizeWhyTxt->Text, finished + " finished!");
    EXPECT_EQ(game.Ui().SpinPrizeTxtCount->Text, "+" + std::to_string(Profile::spins() - spins) + " spins");
    game.Step(1.0); // the finger stays down: nothing more is built
    EXPECT_EQ(Profile::buildObjectIndex(), 0);
    game.Release("BuildButton");
    game.Tap("SpinPrizeMenuClose");
    EXPECT_NE(panel.GroupNameTxt->Text, finished);
    EXPECT_EQ(panel.GroupCountTxt->Text.substr(0, 4), "0 / ");
}

} // namespace
