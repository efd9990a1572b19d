#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/building/BuildingMode.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/core/Node.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/ui/Label.h"
#include "support/HeadlessGame.h"

namespace {

using Pulse = platform::RecordingHaptics::Pulse;

// The main scene after its start-up, in the building view.
class Hub : public testing_support::HeadlessGame {
public:
    Hub() { Frame(); }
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
    const std::pair<int, int> cases[] = {{999, 0}, {1000, 1}, {9999, 1}, {10000, 2}, {99999, 2}, {100000, 3},
        {250000, 3}, {0, 0}, {-5, 0}};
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
        game.Ui().SetSpinDailyPrizeMenu(c.reward);
        EXPECT_EQ(game.Ui().SpinPrizeTxtCount->Text, "+" + std::to_string(c.reward));
        EXPECT_EQ(Profile::spins(), 10 + c.reward) << "the spins are paid when the menu opens";
        game.Step(0.3); // the menu pops in
        game.Tap("SpinPrizeMenuClose");
        EXPECT_FALSE(game.Ui().SpinPrizeMenu->ActiveSelf());
        EXPECT_EQ(game.Shown(*game.Ui().SpinTxt, 3.0, "10"), c.steps) << c.reward;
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

} // namespace
