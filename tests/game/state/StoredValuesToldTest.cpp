/*
 * Starts the game on settings files holding values it cannot take as they stand, and checks both
 * the message this causes and the state that results. Each table row pairs a settings.json text
 * with the expected line and a check. The parameterized test writes the file into a fresh
 * temporary directory, starts the main scene on it and runs one frame. It then compares the
 * diagnostics and hands the same running game to the row's check. Stored times are built relative
 * to the fixed start clock, so the time away is an exact number of seconds.
 */
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "game/dice/DiceOfflineController.h"
#include "game/state/Profile.h"
#include "platform/text/DateTimeText.h"
#include "support/CaseName.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

using testing_support::HeadlessGame;
using testing_support::TempDir;

// The clock HeadlessGame starts at.
const platform::LocalDateTime Now = platform::LocalDateTime::FromCivil(2026, 6, 24, 15, 5, 9);

// Positive offsets lie ahead of the game's clock and negative ones behind it: At(3600) gives
// 6/24/2026 4:05:09 PM, an hour after the start.
std::string At(double secondsFromNow)
{
    return platform::FormatDateTime(Now.AddSeconds(secondsFromNow));
}

// A value the main scene's start changes, or cannot use, is told in one line, and what the game then
// holds is sound.
struct Told {
    const char* story;
    std::string file;  // settings.json
    // Matched up to the line break, so the wording must be exact to its last character.
    const char* line;  // what the one line says, after the file's name
    // Runs after the first frame while the game is still alive, so it can read the store, the
    // profile and the scene's objects.
    std::function<void(HeadlessGame&)> check;
};

class StoredValuesToldTest : public testing::TestWithParam<Told> {};

TEST_P(StoredValuesToldTest, TheMainScenesStartTellsEachValueItChangesInOneLine)
{
    const Told& c = GetParam();
    TempDir dir;
    testing_support::WriteFile(dir.Path() / "settings.json", c.file);
    HeadlessGame game(1, dir.Path());
    game.Frame();
    const std::string told = game.Diagnostics();
    // The count rules out a second message, which the search below would not notice.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find((dir.Path() / "settings.json").string() + ": " + c.line + "\n"), std::string::npos) << told;
    c.check(game);
}

// The result is 32 bits wide, so a countdown already at 2147483647 has no room for another
// 31536000 s and is expected to stay at that top value.
std::int32_t TimerOf(HeadlessGame& game)
{
    return game.Get<DiceOfflineController>("DiceControllers").Timer;
}

// In rows with a computed time, the raw string closes just after the JSON's opening quote and a
// second one supplies the closing quote.
INSTANTIATE_TEST_SUITE_P(Values, StoredValuesToldTest,
    testing::Values(
        Told{"a generated house of a generator this game cannot make", R"({"HouseLevel": 99, "HouseGeneratorVersion": 7})",
            R"("HouseGeneratorVersion" holds 7, not a version of the house generator this game can make; took 2)",
            [](HeadlessGame& game) {
                EXPECT_EQ(Profile::houseLevel(), 99) << "every house level is a house of the street";
                // Read from the store itself, so the replacement must have been written there.
                EXPECT_EQ(game.Store().GetInt("HouseGeneratorVersion"), 2);
            }},
        Told{"a prize code past the prizes", R"({"PendingPrize": 99, "Money": 100})",
            R"("PendingPrize" holds 99, not a prize code 0 to 15; dropped it)",
            [](HeadlessGame& game) {
                // The key must be gone, not reset to 0, because 0 is itself a valid prize code.
                EXPECT_FALSE(game.Store().HasKey("PendingPrize"));
                EXPECT_EQ(Profile::money(), 100) << "nothing was paid for it";
            }},
        Told{"a prize code below them", R"({"PendingPrize": -5})",
            R"("PendingPrize" holds -5, not a prize code 0 to 15; dropped it)",
            [](HeadlessGame& game) { EXPECT_FALSE(game.Store().HasKey("PendingPrize")); }},
        Told{"a prize that is no number", R"({"PendingPrize": "x"})",
            R"("PendingPrize" holds "x", not a prize code 0 to 15; dropped it)",
            [](HeadlessGame& game) { EXPECT_FALSE(game.Store().HasKey("PendingPrize")); }},
        Told{"a fraction of a prize code", R"({"PendingPrize": 2.5, "Money": 100})",
            R"("PendingPrize" holds 2.5, not a prize code 0 to 15; dropped it)",
            [](HeadlessGame& game) {
                // The fraction must not be cut down to 2, which would be a valid code.
                EXPECT_FALSE(game.Store().HasKey("PendingPrize"));
                EXPECT_EQ(Profile::money(), 100) << "nothing was paid for it";
            }},
        Told{"a last write that is no time", R"({"Spins": 0, "RollsTime": 100, "LastSessionTime": "yesterday"})",
            R"("LastSessionTime" holds "yesterday", not a date and time: no spins for the time away, and the countdown keeps its 100 s)",
            [](HeadlessGame& game) {
                // Without a readable time there is no time away to subtract, so the stored 100 s
                // stand.
                EXPECT_EQ(TimerOf(game), 100);
                EXPECT_EQ(Profile::spins(), 0);
            }},
        Told{"a last write in the future",
            R"({"Spins": 0, "RollsTime": 100, "LastSessionTime": ")" + At(3600) + R"("})",
            R"("LastSessionTime" holds 6/24/2026 4:05:09 PM, 3600 s ahead of the clock, which was set back: no spins for the time away, and the countdown of 100 s grows by as much)",
            [](HeadlessGame& game) {
                // The 3600 s the clock was set back are added to the stored 100 s.
                EXPECT_EQ(TimerOf(game), 3700);
                EXPECT_EQ(Profile::spins(), 0);
            }},
        Told{"a countdown at the top and a clock set back a year",
            R"({"Spins": 0, "RollsTime": 2147483647, "LastSessionTime": ")" + At(365.0 * 86400) + R"("})",
            R"("LastSessionTime" holds 6/24/2027 3:05:09 PM, 31536000 s ahead of the clock, which was set back: no spins for the time away, and the countdown of 2147483647 s grows by as much)",
            [](HeadlessGame& game) { EXPECT_EQ(TimerOf(game), 2147483647); }},
        Told{"a countdown that is no number", R"({"Spins": 0, "RollsTime": "soon", "LastSessionTime": ")" + At(-10) + R"("})",
            R"("RollsTime" holds "soon", not a number; took 0)",
            [](HeadlessGame& game) { EXPECT_EQ(TimerOf(game), 180 - 10) << "a fresh countdown, less the time away"; }},
        Told{"a countdown below none", R"({"Spins": 0, "RollsTime": -50, "LastSessionTime": ")" + At(0) + R"("})",
            R"("RollsTime" holds -50, outside 0 to 2147483647; took 0)",
            [](HeadlessGame& game) {
                EXPECT_EQ(Profile::spins(), 0) << "no spin for a countdown that never ran";
                // The last write equals the clock, so nothing comes off the full 180 s; ten
                // seconds away would leave 170.
                EXPECT_EQ(TimerOf(game), 180) << "a fresh countdown";
            }}),
    testing_support::NamedByStory());

} // namespace
