#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../dice/DiceGame.h"
#include "game/quests/QuestPanel.h"
#include "game/quests/QuestPrizeTiers.h"
#include "game/quests/QuestRounds.h"
#include "game/quests/QuestTiers.h"
#include "game/state/Profile.h"
#include "game/ui/DiceMode.h"
#include "game/ui/UIController.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

constexpr auto CoinsTier = PrizeTier::PrizeType::Coins;
constexpr auto SpinsTier = PrizeTier::PrizeType::Spins;

// Prize numbers for the scripted rolls. They are not amounts: 12 gives five compasses.
constexpr int FiveCompasses = 12;
constexpr int TwoBooks = 14;
constexpr int FiveBooks = 15;

/// The main scene in the dice view, rolling the prizes of `rewards` in order, with both quests on `tiers`.
class QuestGame : public dice_test::DiceGame {
public:
    // The base class has built the scene by the time the tiers are replaced, so the dice mode is
    // told to show the quests again with the new ones. Both panels get their own copy of the list.
    QuestGame(std::vector<std::int32_t> rewards, std::vector<PrizeTier> tiers) : DiceGame(std::move(rewards))
    {
        Get<QuestPrizeTiers>("CompasQuestPanel").prizeTiers = tiers;
        Get<QuestPrizeTiers>("BookQuestPanel").prizeTiers = tiers;
        Ui().diceMode->SetPrizeQuestsInfo();
    }

    // Returns a copy, so a text kept from before a roll does not change with the label.
    std::string Text(std::string_view label) { return Get<platform::Label>(label).Text; }
    bool Shown(std::string_view object) { return Object(object).ActiveInHierarchy(); }
};

TEST(QuestTest, AReachedCoinsTierPaysAtOnceAndTheCountStartsAgain)
{
    QuestGame game({FiveCompasses}, {{10, CoinsTier, 500}, {20, SpinsTier, 4}});
    // Nine and the five rolled make 14, which passes the tier of 10. The count then goes to 0, not
    // to 4.
    Profile::SetCompas(9);
    const std::int32_t money = Profile::money();
    const std::string counter = game.Text("MoneyTxt");

    game.RollToPayout();
    // The full bar stays until the reward menu closes; items beyond the tier are not carried over.
    EXPECT_EQ(game.Text("CompasQuestPanelSliderTxt"), "10/10");
    EXPECT_EQ(game.Text("CompasQuestPanelPopupLabel"), "+5 compasses");
    EXPECT_TRUE(game.Shown("CompasQuestPanelPopup"));
    EXPECT_EQ(Profile::money(), money + 500);
    EXPECT_EQ(Profile::compas(), 0);
    EXPECT_EQ(Profile::compasLvl(), 1);

    // The menu opens about a second after the payout, so the tap that closes it has to wait for
    // this step.
    game.Step(1.1);
    ASSERT_TRUE(game.Shown("MoneyPrizeMenu"));
    EXPECT_EQ(game.Text("MoneyTxt"), counter) << "the counter counts the coins in only when the menu closes";
    game.Tap("MoneyPrizeMenuClose");
    game.Step(3.0);
    EXPECT_EQ(game.Text("MoneyTxt"), Profile::CostToString(money + 500));
    // Level 1 selects the second tier: 20 items for 4 spins. That is why the spins icon replaces
    // the coins icon.
    EXPECT_EQ(game.Text("CompasQuestPanelSliderTxt"), "0/20");
    EXPECT_TRUE(game.Shown("CompasQuestPanelSpins"));
    EXPECT_FALSE(game.Shown("CompasQuestPanelCoins"));
    EXPECT_EQ(game.Text("CompasQuestPanelSpinsTxt"), "4");
}

TEST(QuestTest, ASpinsTierAddsItsSpinsAboveTheMaximum)
{
    QuestGame game({TwoBooks}, {{2, SpinsTier, 60}, {5, CoinsTier, 100}});
    Profile::SetSpins(49); // one below the maximum of 50; the roll spends one

    game.RollToPayout();
    // The roll takes 49 down to 48, and the prize makes it 108, so the maximum of 50 does not cut
    // a quest prize.
    EXPECT_EQ(Profile::spins(), 48 + 60);
    EXPECT_EQ(Profile::booksLvl(), 1);
    game.Step(1.1);
    ASSERT_TRUE(game.Shown("SpinPrizeMenu"));
    EXPECT_EQ(game.Ui().SpinPrizeTxtCount->Text, "+60 spins");
    game.Tap("SpinPrizeMenuClose");
    EXPECT_EQ(game.Text("BookQuestPanelSliderTxt"), "0/5");
    EXPECT_EQ(game.Text("BookQuestPanelCoinsTxt"), "100");
}

TEST(QuestTest, OpeningTheDicePanelPaysATierAlreadyReached)
{
    QuestGame game({}, {{3, CoinsTier, 700}, {5, CoinsTier, 100}});
    game.Ui().SetBuldingMode();
    Profile::SetBooks(4);
    const std::int32_t money = Profile::money();

    game.Ui().SetDiceMode();
    EXPECT_EQ(Profile::money(), money + 700);
    EXPECT_EQ(Profile::books(), 0);
    EXPECT_EQ(Profile::booksLvl(), 1);
}

// After the last tier the quest starts its next round on the first tier, and says so on its card: a piece
// then fills round 2's first tier, which pays more, and the round is in the saved file and holds in the
// next session. No done flag is written, so the quest's prizes keep coming.
TEST(QuestTest, TheLastTierStartsTheNextRound)
{
    struct Case {
        QuestPanel::Type type;
        int prize;
        const char* panel;
        const char* round;
    };
    for (const Case& c : {Case{QuestPanel::Type::Compas, FiveCompasses, "CompasQuestPanel", "CompasRound"},
             Case{QuestPanel::Type::Books, FiveBooks, "BookQuestPanel", "BooksRound"}}) {
        SCOPED_TRACE(c.panel);
        const std::vector<PrizeTier> tiers{{5, CoinsTier, 1000}, {5, SpinsTier, 10}};
        const std::string panel = c.panel;
        TempDir dir;
        {
            QuestGame game({c.prize, c.prize, c.prize, c.prize}, tiers);
            EXPECT_EQ(game.Text(panel + "RoundTxt"), "Round 1");
            const std::int32_t money = Profile::money();
            game.RollToPayout(); // the first tier: 1,000 coins
            game.Step(1.1);
            game.Tap("MoneyPrizeMenuClose");
            game.RollToPayout(); // the last tier: 10 spins, then round 2
            game.Step(1.1);
            game.Tap("SpinPrizeMenuClose");
            EXPECT_TRUE(game.Shown(c.panel));
            EXPECT_EQ(game.Text(panel + "RoundTxt"), "Round 2");
            EXPECT_EQ(game.Text(panel + "SliderTxt"), "0/5");
            EXPECT_EQ(game.Text(panel + "CoinsTxt"), "1K") << "round 2 pays 1,900";
            EXPECT_FALSE(game.Store().HasKey(c.type == QuestPanel::Type::Compas ? "CompasDone" : "BooksDone"));

            game.RollToPayout(); // round 2's first tier, a tenth of the way to ten times the coins
            EXPECT_EQ(Profile::money(), money + 1000 + 1900);
            game.Step(1.1);
            game.Tap("MoneyPrizeMenuClose");
            const std::int32_t spins = Profile::spins();
            game.RollToPayout(); // round 2's last tier: 10.5 spins, rounded, then round 3
            EXPECT_EQ(Profile::spins(), spins - 1 + 11);
            game.Engine().SendFocus(false);
            std::filesystem::copy_file(game.DataDir() / "settings.json", dir.Path() / "settings.json");
        }
        std::ifstream in(dir.Path() / "settings.json");
        const auto saved = nlohmann::json::parse(in);
        EXPECT_EQ(saved[c.round], 3);

        scenes::GameAssets assets = testing_support::ShippedAssets();
        assets.quests = {tiers, tiers};
        testing_support::HeadlessGame again(1, dir.Path(), assets);
        again.Frame();
        again.Get<UIController>("Canvas").SetDiceMode();
        EXPECT_TRUE(again.Object(c.panel).ActiveInHierarchy());
        EXPECT_EQ(again.Get<platform::Label>(panel + "RoundTxt").Text, "Round 3");
        EXPECT_EQ(again.Get<platform::Label>(panel + "CoinsTxt").Text, "2K") << "round 3 pays 2,700";
    }
}

// A save from before the rounds holds a quest past its last tier, with the flag that stopped its prizes:
// the quest goes on in round 2 and its prizes come again.
TEST(QuestTest, AQuestThatEndedBeforeTheRoundsGoesOnInRoundTwo)
{
    const std::vector<PrizeTier> tiers{{5, CoinsTier, 500}, {10, SpinsTier, 3}};
    TempDir dir;
    std::ofstream(dir.Path() / "settings.json")
        << R"({"CompasLvl": 2, "CompasDone": 1, "BooksLvl": 2, "BooksDone": 1, "BuildGroupIndex": 1})";
    scenes::GameAssets assets = testing_support::ShippedAssets();
    assets.quests = {tiers, tiers};
    testing_support::HeadlessGame game(1, dir.Path(), assets);
    game.Frame();
    game.Get<UIController>("Canvas").SetDiceMode();
    for (const char* panel : {"CompasQuestPanel", "BookQuestPanel"}) {
        EXPECT_TRUE(game.Object(panel).ActiveInHierarchy()) << panel;
        EXPECT_EQ(game.Get<platform::Label>(std::string(panel) + "RoundTxt").Text, "Round 2") << panel;
    }
    EXPECT_EQ(Profile::compasLvl(), 0);
    EXPECT_EQ(Profile::compasRound(), 2);
    EXPECT_FALSE(game.Store().HasKey("CompasDone"));
    EXPECT_FALSE(game.Store().HasKey("BooksDone"));
}

// A quest without tiers has nothing to fill: it is done from the start, its panel hidden and its prizes
// never given, and the flag is in the saved file.
TEST(QuestTest, AQuestWithoutTiersIsDoneFromTheStart)
{
    QuestGame game({FiveCompasses}, {});
    EXPECT_FALSE(game.Shown("CompasQuestPanel"));
    EXPECT_EQ(game.Store().GetInt("CompasDone"), 1);
    EXPECT_EQ(game.Store().GetInt("BooksDone"), 1);
    game.RollToPayout();
    EXPECT_EQ(Profile::compas(), 0) << "a quest without tiers got its items";
    game.Engine().SendFocus(false);
    std::ifstream in(game.DataDir() / "settings.json");
    EXPECT_EQ(nlohmann::json::parse(in)["CompasDone"], 1);
}

// Each round pays more than the one before, up to ten times the coins and half as many spins again; the
// items asked stay the same, and no round overflows the store.
TEST(QuestTest, RoundsPayMoreUpToACap)
{
    struct Case {
        PrizeTier tier;
        std::int32_t round;
        std::int32_t pays;
    };
    constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {{5, CoinsTier, 500}, 1, 500},
        {{5, CoinsTier, 500}, 0, 500}, // a damaged save's round counts as the first
        {{5, CoinsTier, 500}, -7, 500},
        {{5, CoinsTier, 500}, 2, 950},
        {{5, CoinsTier, 500}, 3, 1400}, // 1,355 to two figures
        {{5, CoinsTier, 500}, 40, 4900},
        {{5, CoinsTier, 500}, 1000, 5000},
        {{5, CoinsTier, 500}, Most, 5000},
        {{5, CoinsTier, 1234}, 1, 1234}, // two figures never pay less than the tier itself
        {{5, CoinsTier, 25000}, Most, 250000},
        {{5, CoinsTier, Most}, Most, Most},
        {{5, SpinsTier, 10}, 1, 10},
        {{5, SpinsTier, 10}, 2, 11},
        {{5, SpinsTier, 10}, Most, 15},
        {{5, SpinsTier, 3}, 2, 3},
        {{5, SpinsTier, Most}, Most, Most},
    };
    for (const Case& c : cases) {
        const PrizeTier paid = TierOfRound(c.tier, c.round);
        EXPECT_EQ(paid.count(), c.pays) << c.tier.count() << " in round " << c.round;
        EXPECT_EQ(paid.countToReward(), c.tier.countToReward());
        EXPECT_EQ(paid.type(), c.tier.type());
    }
    for (const PrizeTier& tier : {PrizeTier{5, CoinsTier, 25000}, PrizeTier{5, SpinsTier, 50}}) {
        std::int32_t before = 0;
        for (std::int32_t round = 1; round <= 1000; ++round) {
            const std::int32_t pays = TierOfRound(tier, round).count();
            ASSERT_GE(pays, before) << "round " << round;
            before = pays;
        }
    }
}

// Longer reward texts move to the next layout anchor; lengths without an anchor leave the text alone.
TEST(QuestTest, TheRewardTextMovesToTheAnchorOfItsLength)
{
    struct Case {
        PrizeTier::PrizeType type;
        int count;
        const char* text;
        int anchor; // -1: stays where the previous case left it
    };
    // Coin texts of 2, 3 and 4 characters use anchors 0, 1 and 2, and spin texts of 1, 2 and 3 do
    // the same. "7" is too short for coins and "100K" too long for spins. The order matters: each
    // -1 case relies on the position left by the case before it.
    const Case cases[] = {
        {CoinsTier, 1000, "1K", 0},
        {CoinsTier, 500, "500", 1},
        {CoinsTier, 250000, "250K", 2},
        {CoinsTier, 7, "7", -1},
        {SpinsTier, 5, "5", 0},
        {SpinsTier, 25, "25", 1},
        {SpinsTier, 100, "100", 2},
        {SpinsTier, 100000, "100K", -1},
    };
    QuestGame game({}, {});
    QuestPanel& panel = game.Get<QuestPanel>("CompasQuestPanel");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const bool coins = c.type == CoinsTier;
        platform::Label& label = *(coins ? panel.CoinsTxt : panel.SpinTxt);
        const glm::vec3 before = label.GetNode().LocalPosition();
        // A single tier at level 0 makes the panel read exactly this reward.
        panel.questPrizeTiers->prizeTiers = {{10, c.type, c.count}};
        Profile::SetCompasLvl(0);
        panel.SetPrizeInfo();
        EXPECT_EQ(label.Text, c.text);
        const auto& anchors = coins ? panel.CoinsVerstkaTransform : panel.SpinVerstkaTransform;
        EXPECT_EQ(label.GetNode().LocalPosition(), c.anchor < 0 ? before : anchors[c.anchor]->LocalPosition());
    }
}

TEST(QuestTest, BadTierFilesAreRefusedNamingTheField)
{
    struct Case {
        const char* json;
        const char* message;
    };
    // Each message names the list, the index where there is one, the field and the bad value. The
    // last case has a misspelt key, which must count as a missing list and not pass unnoticed.
    const Case cases[] = {
        {R"({"CompasTiers": [{"CountToReward": 5, "Type": "Gems", "Count": 1}], "BooksTiers": []})",
            R"(CompasTiers[0].Type: must be "Coins" or "Spins", is "Gems")"},
        {R"({"CompasTiers": [{"CountToReward": 0, "Type": "Coins", "Count": 1}], "BooksTiers": []})",
            "CompasTiers[0].CountToReward: must be at least 1 item, is 0"},
        {R"({"CompasTiers": [], "BooksTiers": [{"CountToReward": 3, "Type": "Spins", "Count": -2}]})",
            "BooksTiers[0].Count: must pay at least 1, is -2"},
        {R"({"CompasTiers": []})", "BooksTiers: is missing"},
        {R"({"CompasTiers": [], "BookTiers": []})", "BooksTiers: is missing"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto file = dir.Path() / "quests.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is loaded.
        std::ofstream(file) << c.json;
        std::string error;
        EXPECT_FALSE(LoadQuestTiers(file, error)) << c.json;
        EXPECT_EQ(error, file.string() + ": " + c.message);
    }
}

} // namespace
