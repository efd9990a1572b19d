/*
 * Checks the street counter's wording as a plain conversion from level to text, then its
 * visibility through one continuous headless session, where each tap and wait relies on the state
 * the previous one left.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "game/building/StreetController.h"
#include "game/state/Profile.h"
#include "game/ui/StreetCounter.h"
#include "game/ui/UIController.h"
#include "platform/ui/Label.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

TEST(StreetCounterTest, CountsTheHousesOfTheStreetFromOne)
{
    // Levels count from zero and the text adds one, so 999 reads 1,000; the largest level cannot
    // be raised and keeps its own number.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "House 1"},
        {6, "House 7"},
        {999, "House 1,000"},
        {std::numeric_limits<std::int32_t>::max(), "House 2,147,483,647"}, // a number past the last int has no text
    };
    for (const auto& [level, text] : cases)
        EXPECT_EQ(StreetCounter::HouseText(level), text) << level;
}

// The townhouse, House 2, shows in the building view and not in the dice view; its end takes the counter on to
// House 3 once the ride reaches the next plot.
TEST(StreetCounterTest, TheBuildingViewTellsWhichHouseItIsAndTheRideMovesItOn)
{
    HeadlessGame game;
    // Index 1 is the same house as the stored level 1, so the indices below are taken from its own
    // groups.
    const HouseData& house = game.Assets().street.Houses[1].House;
    game.Store().SetInt("HouseLevel", 1);
    game.Store().SetInt("BuildGroupIndex", static_cast<int>(house.Groups.size()) - 1);
    // One object short of the end: in a last group of four this stores 3, leaving one for the
    // build tap to finish.
    game.Store().SetInt("BuildObjectIndex", static_cast<int>(house.Groups.back().Objects.size()) - 1);
    game.Store().SetInt("Money", 10000000);
    for (const char* step : {"Step1DiceEnabled", "Step2DiceEnabled", "GoToDiceModeStep", "GoToBuildingModeStep"})
        game.Store().SetInt(step, 1);
    game.Step(0.5);
    auto shown = [&game] { return game.Object("StreetCounter").ActiveInHierarchy(); };
    EXPECT_TRUE(shown());
    EXPECT_EQ(game.Get<platform::Label>("StreetCounterTxt").Text, "House 2");
    game.Tap("DiceViewButton");
    EXPECT_FALSE(shown());
    game.Tap("BuildingViewButton");
    EXPECT_TRUE(shown());

    game.Tap("BuildButton");
    game.Step(UIController::GroupFramingSeconds + 0.3);
    game.Tap("SpinPrizeMenuClose");
    StreetController& street = game.Get<StreetController>("Street");
    // The waits come from the controller's own durations plus a small margin, so retuning them
    // does not break the test.
    game.Step(street.CelebrateSeconds + 0.2);
    EXPECT_FALSE(shown()) << "the card of the finished house stands alone";
    game.Tap("NextHouseButton");
    game.Step(street.TravelSeconds + 0.2);
    EXPECT_TRUE(shown());
    EXPECT_EQ(game.Get<platform::Label>("StreetCounterTxt").Text, "House 3");
}

} // namespace
