#include <string>

#include <gtest/gtest.h>

#include "game/state/Profile.h"
#include "platform/ui/Label.h"
#include "support/HeadlessGame.h"

namespace {

// The dice view of a player past the first group.
class PrizeTableGame : public testing_support::HeadlessGame {
public:
    PrizeTableGame()
    {
        Store().SetInt("Step1DiceEnabled", 1);
        Frame();
        Tap("DiceViewButton");
        Step(0.2);
    }
    bool Shown(std::string_view name) { return Object(name).ActiveInHierarchy(); }
};

TEST(PrizeTableTest, TheInfoButtonOpensTheSixteenPrizesAndTheCloseButtonShutsThem)
{
    PrizeTableGame game;
    EXPECT_FALSE(game.Shown("PrizeTableMenu"));
    game.Tap("PrizeTableButton");
    ASSERT_TRUE(game.Shown("PrizeTableMenu"));
    for (int code = 0; code < 16; ++code)
        EXPECT_TRUE(game.Shown("PrizeTableRow" + std::to_string(code) + "Pays")) << code;
    EXPECT_EQ(game.Get<platform::Label>("PrizeTableRow5Pays").Text, "5,000 coins");
    EXPECT_EQ(game.Get<platform::Label>("PrizeTableRow12Pays").Text, "5 compasses");
    // Three of a kind shows three faces; one face of a kind shows one.
    EXPECT_TRUE(game.Shown("PrizeTableRow6Face2"));
    EXPECT_FALSE(game.Scene().Find("PrizeTableRow1Face1"));

    // The card takes the taps meant for the roll button under it.
    game.Tap("RollButton");
    EXPECT_EQ(Profile::diceLevel(), 0) << "a tap on the open card rolled the dice";
    game.Tap("PrizeTableMenuClose");
    EXPECT_FALSE(game.Shown("PrizeTableMenu"));
    // The button belongs to the dice view.
    game.Tap("BuildingViewButton");
    game.Step(0.1);
    EXPECT_FALSE(game.Shown("PrizeTableButton"));
}

} // namespace
