#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../building/HouseGame.h"
#include "../dice/DiceGame.h"
#include "game/dice/DiceOfflineController.h"
#include "game/quests/QuestPanel.h"
#include "game/quests/QuestPrizeTiers.h"
#include "game/state/Profile.h"
#include "support/HeadlessGame.h"
#include "support/RecordingFeedback.h"

// The controllers decide, pay and then report what the player must be shown; here a recording fake
// stands in for the interface hub, so what each controller reports, and when, is seen on its own.
namespace {

using Calls = std::vector<std::string>;
using testing_support::RecordingFeedback;

// Runs frames until `done`, at most `seconds` of play; false if it never came.
bool StepUntil(testing_support::HeadlessGame& game, const std::function<bool()>& done, double seconds)
{
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !done(); ++frame)
        game.Frame();
    return done();
}

// The dice with the fake in place of the hub: the prize of each roll comes from `rewards`.
class ReportedDice : public dice_test::DiceGame {
public:
    explicit ReportedDice(std::vector<std::int32_t> rewards) : DiceGame(std::move(rewards))
    {
        Dice().feedback = &fake;
        Get<DiceOfflineController>("DiceControllers").feedback = &fake;
    }

    /// Throws the dice for one spin and runs frames until the blocker drops; the calls after the drop.
    Calls RollUntilPaid()
    {
        fake.Clear();
        Dice().Roll();
        EXPECT_TRUE(StepUntil(*this, [this] { return !fake.Blocked; }, 10.0)) << "the dice never came to rest";
        const Calls& all = fake.Calls();
        const auto drop = std::find(all.begin(), all.end(), "SetUiBlocker 0");
        EXPECT_EQ(Calls(all.begin(), drop), (Calls{"SetUiBlocker 1", "DisplayRolls"})) << "before the rest";
        return drop == all.end() ? Calls{} : Calls(drop + 1, all.end());
    }

    RecordingFeedback fake;
};

TEST(FeedbackTest, EachPrizeIsPaidBeforeTheDiceReportIt)
{
    struct Case {
        std::int32_t code;
        Calls reported; // after the blocker drops
    };
    Profile::ResetToDefaults();
    const std::int32_t money = 1000;
    const Case cases[] = {
        {0, {}},
        {3, {"CoinsWon 1000 500"}},
        {5, {"CoinsWon 1000 5000"}},
        {7, {"MiniGameWon TreasureHunt"}},
        {8, {"MiniGameWon Attack"}},
        {9, {"SetSheeldPizeMenu 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("prize " + std::to_string(c.code));
        ReportedDice game({c.code});
        Profile::SetMoney(money);
        EXPECT_EQ(game.RollUntilPaid(), c.reported);
        const bool coins = prizes::AwardOf(c.code) == prizes::Award::Coins;
        EXPECT_EQ(Profile::money(), money + (coins ? prizes::Table[static_cast<size_t>(c.code)].amount : 0));
    }
}

// The shield menu stands for 1.5 s unless the player's OK closes it first; the shield's icon shows only after.
TEST(FeedbackTest, TheShieldIsShownAfterItsMenuWhetherItTimesOutOrTheOkClosesIt)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "closed by OK" : "timed out");
        ReportedDice game({9});
        const std::int32_t shields = Profile::sheeld();
        game.RollUntilPaid();
        EXPECT_EQ(Profile::sheeld(), shields + 1) << "the shield is held while its menu is up";
        game.fake.Clear();
        if (ok)
            game.fake.SheeldMenuOpen = false;
        game.Step(ok ? 0.1 : 1.6);
        EXPECT_EQ(game.fake.Calls(), ok ? Calls{"AddSheeld"} : (Calls{"SetSheeldPizeMenu 0", "AddSheeld"}));
    }
}

// A finished group pays its spins from the game controller before the hub frames it; other builds report
// the balance before the price and the progress.
TEST(FeedbackTest, ABuildSpendsThenReportsAndAFinishedGroupPaysItsSpinsFirst)
{
    house_test::HouseGame game({.buildGroupIndex = 0, .buildObjectIndex = 1}, house_test::SmallHouse({3, 2}));
    RecordingFeedback fake;
    game.Game().feedback = &fake;
    Profile::SetMoney(10000);
    Profile::SetSpins(7);

    const std::int32_t price = Profile::cost();
    game.Game().Bulid();
    EXPECT_EQ(fake.Calls(), (Calls{"MoneyToString 10000", "ShowGroupProgress 2 3"}));
    EXPECT_EQ(Profile::money(), 10000 - price);

    fake.Clear();
    const std::int32_t before = Profile::money();
    game.Game().Bulid();
    EXPECT_EQ(fake.Calls(), (Calls{"MoneyToString " + std::to_string(before), "SetSpinPrizeMenu 5", "ShowGroupFull"}));
    EXPECT_EQ(Profile::spins(), 7 + 5);

    // Closing the reward shows the next group, and pays nothing more.
    fake.Clear();
    game.Game().SetGroup();
    EXPECT_EQ(fake.Calls(), (Calls{"ShowGroup Group 1", "ShowGroupProgress 0 2"}));
    EXPECT_EQ(Profile::spins(), 7 + 5);
}

// A quest tier is paid by its panel, coins or spins, and only then is its menu reported.
TEST(FeedbackTest, AQuestTierIsPaidByItsPanelBeforeItsMenuIsReported)
{
    using Type = PrizeTier::PrizeType;
    struct Case {
        Type type;
        const char* reported;
    };
    for (const Case c : {Case{Type::Coins, "SetMoneySpinQuestMenu 300"}, Case{Type::Spins, "SetSpinQuestMenu 300"}}) {
        dice_test::DiceGame game({0});
        RecordingFeedback fake;
        QuestPanel& panel = game.Get<QuestPanel>("CompasQuestPanel");
        panel.feedback = &fake;
        game.Get<QuestPrizeTiers>("CompasQuestPanel").prizeTiers = {{4, c.type, 300}};
        Profile::SetMoney(1000);
        Profile::SetSpins(10);
        Profile::SetCompas(4); // the dice add the items, then show them
        panel.ShowTxt(1);
        EXPECT_EQ(fake.Calls(), (Calls{c.reported}));
        EXPECT_EQ(Profile::money(), c.type == Type::Coins ? 1300 : 1000);
        EXPECT_EQ(Profile::spins(), c.type == Type::Spins ? 310 : 10);
        EXPECT_EQ(Profile::compas(), 0);
    }
}

// The hunt waits for the player's choice as the interface reports it, then pays before it shows the coins.
TEST(FeedbackTest, TheHuntWaitsForTheReportedChoiceAndPaysBeforeTheCountStarts)
{
    Profile::ResetToDefaults();
    testing_support::HeadlessGame game{2};
    game.Frame(); // the scene's start-up, with the hub
    RecordingFeedback fake;
    GameController& controller = game.Get<GameController>("GameController");
    controller.feedback = &fake;
    ASSERT_TRUE(StepUntil(game, [&fake] { return !fake.Calls("SetTHInfo 1").empty(); }, 6.0));
    game.Step(2.0);
    EXPECT_EQ(fake.Calls(), (Calls{"SetTHInfo 1"})) << "nothing goes on until a mound is chosen";

    const std::int32_t money = Profile::money();
    fake.Aim = 1;
    ASSERT_TRUE(StepUntil(game, [&fake] { return !fake.Calls("LoadMainScene").empty(); }, 20.0));
    const Calls prize = fake.Calls("SetPrizeValueCollectTxt ");
    ASSERT_EQ(prize.size(), 1u);
    const std::int32_t coins = std::stoi(prize.front().substr(prize.front().find(' ') + 1));
    EXPECT_EQ(fake.Calls(), (Calls{"SetTHInfo 1", "SetDiggerPrizeMenu 0", prize.front(),
                                "MoneyToString " + std::to_string(money), "LoadMainScene"}));
    EXPECT_EQ(Profile::money(), money + coins);
}

} // namespace
