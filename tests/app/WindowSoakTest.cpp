#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>

#include "support/Process.h"
#include "support/TempDir.h"
#include "support/XvfbDisplay.h"

// Ten minutes of the bot in a real window with the sanitizers' build: it builds the end of the cottage and
// on down the street, rolls, plays the mini-games, claims the calendar, and every scene, menu and picture of
// that play is drawn. ctest runs it on its own, with the time it needs.
namespace {

using Json = nlohmann::json;

constexpr double PlaySeconds = 600.0;

TEST(WindowSoakTest, TenMinutesOfTheBotInTheWindowCrossAHouseAndEndCleanly)
{
    testing_support::XvfbDisplay display;
    if (display.Missing())
        GTEST_SKIP() << display.Problem();
    ASSERT_TRUE(display.Ready()) << display.Problem();

    testing_support::TempDir dir;
    // Near the end of the cottage, with coins enough for the next houses and spins for the dice.
    testing_support::WriteFile(dir.Path() / "settings.json",
        R"({"Money": 3000000, "Spins": 200, "HouseLevel": 0, "BuildGroupIndex": 8, "BuildObjectIndex": 0,
            "Step1DiceEnabled": 1, "Step2DiceEnabled": 1, "DiceLvl": 30, "EnableHandCalendarButton": 1})");
    testing_support::Process game({ROLLHOUSE_BINARY, "--autoplay", "--mute", "--seconds", std::to_string(PlaySeconds),
                                      "--data-dir", dir.Path().string(), "--dump-state"},
        {"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
    // A loaded machine stretches the start and the end, never the play's own ten minutes.
    const testing_support::ProcessResult run = game.Wait(PlaySeconds + 600.0);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 20000);

    const std::size_t dump = run.out.find('{');
    ASSERT_NE(dump, std::string::npos) << run.out;
    const Json profile = Json::parse(run.out.substr(dump), nullptr, false).value("profile", Json::object());
    EXPECT_GE(profile.value("HouseLevel", -1), 1) << "the bot crossed into the next house\n" << profile.dump();
    for (const char* field : {"Money", "Spins", "Cost", "Sheeld", "THLevel", "AttackLevel", "DiceLvl",
             "BuildGroupIndex", "BuildObjectIndex", "Compas", "Books", "CompasLvl", "BooksLvl"})
        EXPECT_GE(profile.value(field, -1), 0) << field;
    std::cout << "after " << PlaySeconds << " s in the window: " << profile.dump() << "\n";
}

} // namespace
