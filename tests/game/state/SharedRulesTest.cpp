#include <gtest/gtest.h>

#include "game/dice/DiceController.h"
#include "game/dice/DiceOfflineController.h"
#include "game/dice/TuningAssets.h"
#include "game/state/Profile.h"
#include "game/state/SharedRules.h"
#include "game/state/StoreKeys.h"
#include "game/ui/DiceMode.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;
using testing_support::TempDir;
using testing_support::WriteFile;

struct Opening {
    bool calendarButton; // the tutorial shows the calendar's button
    bool timer;          // the spin timer runs from the start
    bool countdown;      // the dice panel shows the countdown
};

// What a player meets at the start of a session, each part of the game asked on its own.
Opening OpeningOf(HeadlessGame& game)
{
    game.Step(0.5);
    game.Tap("DiceViewButton");
    game.Step(0.5);
    return {game.Object("CalendarButton").ActiveSelf(), game.Get<DiceOfflineController>("DiceControllers").TimerStarted,
        game.Get<DiceMode>("DicePanel").SpinsTimerTxtObject->ActiveSelf()};
}

// The opening's rolls end for every part of the game with the same roll: the one that makes the level pass
// the opening asks for the calendar hint, and from the next start on the calendar, the timer and the
// countdown are there.
TEST(SharedRulesTest, TheOpeningEndsForEveryPartWithTheSameRoll)
{
    scenes::GameAssets assets = testing_support::ShippedAssets();
    assets.economy = TuningAssets::MakeEconomyData(50, 180, {1000}, {1000}, std::vector<std::int32_t>(60, 0));
    for (const int before : {rules::OpeningRolls - 1, rules::OpeningRolls}) {
        const bool ends = before + 1 > rules::OpeningRolls;
        TempDir dir;
        WriteFile(dir.Path() / "settings.json",
            "{\"DiceLvl\": " + std::to_string(before) + ", \"Spins\": 5, \"Step1DiceEnabled\": 1}");
        {
            HeadlessGame game(1, dir.Path(), assets);
            const Opening opening = OpeningOf(game);
            EXPECT_FALSE(opening.calendarButton) << before;
            EXPECT_FALSE(opening.timer) << before;
            EXPECT_FALSE(opening.countdown) << before;

            game.Tap("RollButton");
            DiceController& dice = game.Get<DiceController>("DiceControllers");
            for (int frame = 0; frame < 600 && dice.IsSequenceRunning("RollIE"); ++frame)
                game.Frame();
            EXPECT_EQ(Profile::diceLevel(), before + 1);
            EXPECT_EQ(game.Object("HandCalendarButton").ActiveSelf(), ends) << "the prize choice after " << before;
            game.Engine().SendFocus(false);
        }
        HeadlessGame again(1, dir.Path(), assets);
        const Opening opening = OpeningOf(again);
        EXPECT_EQ(opening.calendarButton, ends) << "the tutorial after " << before + 1;
        EXPECT_EQ(opening.timer, ends) << "the spin timer after " << before + 1;
        EXPECT_EQ(opening.countdown, ends) << "the dice panel after " << before + 1;
    }
}

} // namespace
