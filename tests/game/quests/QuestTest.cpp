/*
 * Checks the compass and book quests from a dice roll to the saved file: items fill a tier, the
 * tier pays coins or spins, and the panel moves on to the next tier or goes away after the last.
 * The profile changes at once, while the labels and the menu follow later, so the tests check both
 * before and after the menu closes. The last two tests cover the layout of the reward text and the
 * refusal of bad tier files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../dice/DiceGame.h"
#include "game/quests/QuestPanel.h"
#include "game/quests/QuestPrizeTiers.h"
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
    // No roll is scripted, since opening the panel alone has to pay.
    QuestGame game({}, {{3, CoinsTier, 700}});
    // The game starts in the dice view, so it has to leave it first for SetDiceMode to open the
    // panel again.
    game.Ui().SetBuldingMode();
    // Four books pass the tier of 3, and the one left over is dropped.
    Profile::SetBooks(4);
    const std::int32_t money = Profile::money();

    game.Ui().SetDiceMode();
    EXPECT_EQ(Profile::money(), money + 700);
    EXPECT_EQ(Profile::books(), 0);
    EXPECT_EQ(Profile::booksLvl(), 1);
}

// The last tier paid and its menu closed: the panel goes for good, the flag stops the quest's prizes, and
// both the flag and the quest's progress are in the saved file and hold in the next session.
TEST(QuestTest, TheLastTierEndsTheQuestForGood)
{
    struct Case {
        QuestPanel::Type type;
        int prize;
        const char* panel;
        const char* flag;
        const char* level;
    };
    for (const Case& c : {Case{QuestPanel::Type::Compas, FiveCompasses, "CompasQuestPanel", "CompasDone", "CompasLvl"},
             Case{QuestPanel::Type::Books, FiveBooks, "BookQuestPanel", "BooksDone", "BooksLvl"}}) {
        SCOPED_TRACE(c.panel);
        // With a single tier of one item, the first roll of five finishes the quest.
        const std::vector<PrizeTier> tiers{{1, SpinsTier, 2}};
        // Declared outside the block below so that the saved file outlives the first game.
        TempDir dir;
        auto items = [&c] { return c.type == QuestPanel::Type::Compas ? Profile::compas() : Profile::books(); };
        {
            // The next scripted roll asks for the finished quest's prize again.
            QuestGame game({c.prize, c.prize}, tiers);
            game.RollToPayout();
            game.Step(1.1);
            // The quest ends when this menu closes, so the tap has to come before the panel and
            // the flag are checked.
            game.Tap("SpinPrizeMenuClose");
            EXPECT_FALSE(game.Shown(c.panel));
            EXPECT_EQ(game.Store().GetInt(c.flag), 1);

            game.RollToPayout();
            EXPECT_EQ(items(), 0) << "a finished quest still got its items";
            // Losing the focus writes the profile to disk. It comes after the second roll so that
            // the file holds the final state.
            game.Engine().SendFocus(false);
            // The copy is made while the first game still exists, because the file lies in that
            // game's own data directory.
            std::filesystem::copy_file(game.DataDir() / "settings.json", dir.Path() / "settings.json");
        }
        std::ifstream in(dir.Path() / "settings.json");
        const auto saved = nlohmann::json::parse(in);
        EXPECT_EQ(saved[c.flag], 1);
        EXPECT_EQ(saved[c.level], 1);

        scenes::GameAssets assets = testing_support::ShippedAssets();
        // Tiers set on the first game's panels do not reach a new game, so the second session gets
        // them through its assets, in the same order for both quests.
        assets.quests = {tiers, tiers};
        testing_support::HeadlessGame again(1, dir.Path(), assets);
        // The start-up in this frame has to load the saved profile before the dice view is opened.
        again.Frame();
        again.Get<UIController>("Canvas").SetDiceMode();
        EXPECT_FALSE(again.Object(c.panel).ActiveInHierarchy());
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
