#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/building/StreetData.h"
#include "support/HeadlessGame.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

// The bot plays a new game through its controls for twenty minutes of game time. The opening must
// carry a new player past the first groups and the 40 scripted rolls without stalling, with every
// system (building, dice, mini-games, quests, calendar, tutorial) taking part without a crash.
TEST(AutoplayTest, ANewPlayerIsCarriedThroughTheOpeningWithoutStalling)
{
    testing_support::TempDir dir;
    const auto run = testing_support::RunProcess({ROLLHOUSE_BINARY, "--headless", "--fast", "--autoplay", "--seconds",
        "1200", "--data-dir", (dir.Path() / "save").string(), "--dump-state"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto profile = nlohmann::json::parse(run.out)["profile"];
    EXPECT_GT(profile["DiceLvl"].get<int>(), 40) << profile.dump();
    // Groups of every house counted: a lucky run (a jackpot or two) finishes the cottage and starts over on the
    // townhouse's first group.
    EXPECT_GE(profile["HouseLevel"].get<int>() * 10 + profile["BuildGroupIndex"].get<int>(), 3) << profile.dump();
    EXPECT_GE(profile["THLevel"].get<int>() + profile["AttackLevel"].get<int>(), 2) << profile.dump();
}

// A run is made of its seed, its clock and its input: the bot playing ten minutes twice from one seed and one
// clock ends with the same save to the last key, so a benchmark can replay the same play on two builds.
TEST(AutoplayTest, TwoRunsOfOneSeedPlayTheSame)
{
    auto play = [](const char* seed) {
        testing_support::TempDir dir;
        const auto run = testing_support::RunProcess({ROLLHOUSE_BINARY, "--headless", "--fast", "--autoplay",
            "--seconds", "600", "--clock", "6/24/2026 3:00:00 PM", "--seed", seed, "--data-dir",
            (dir.Path() / "save").string(), "--dump-state"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return nlohmann::json::parse(run.out);
    };
    const auto first = play("5");
    EXPECT_EQ(play("5"), first);
    EXPECT_GT(first["profile"]["DiceLvl"].get<int>(), 10) << "the bot rolled";
    EXPECT_NE(play("6"), first) << "another seed plays otherwise";
}

// With coins enough for everything, the bot builds every hand-made house of the street, through each house's
// celebration and its card, and on into the generated ones.
TEST(AutoplayTest, TheBotBuildsTheHandMadeHousesAndGoesOn)
{
    std::string error;
    const std::optional<StreetData> street
        = LoadStreetData(std::filesystem::path(ROLLHOUSE_SOURCE_DIR) / "assets" / "houses", error);
    ASSERT_TRUE(street) << error;
    testing_support::TempDir dir;
    testing_support::WriteFile(dir.Path() / "settings.json", R"({"Money": 20000000})");
    const auto run = testing_support::RunProcess({ROLLHOUSE_BINARY, "--headless", "--fast", "--autoplay", "--seconds",
        "400", "--data-dir", dir.Path().string(), "--dump-state"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto profile = nlohmann::json::parse(run.out)["profile"];
    // The street has no end: past the hand-made houses the bot goes on into the generator's.
    EXPECT_GE(profile["HouseLevel"].get<int>(), static_cast<int>(street->Houses.size())) << profile.dump();
}

// A player whose street is finished and whose calendar day is ready: the bot claims the day and rolls on.
TEST(AutoplayTest, TheBotClaimsTheReadyDayAndRollsOnAfterTheStreet)
{
    testing_support::TempDir dir;
    const auto& houses = testing_support::ShippedAssets().street.Houses;
    const int groups = static_cast<int>(houses.back().House.Groups.size());
    testing_support::WriteFile(dir.Path() / "settings.json",
        nlohmann::json{{"HouseLevel", static_cast<int>(houses.size()) - 1}, {"BuildGroupIndex", groups},
            {"BuildObjectIndex", 0}, {"DiceLvl", 60}, {"Spins", 30}, {"RewardDayStreak", 2}, {"LastGetRewardTime", "6/20/2026 9:00:00 AM"}, {"Step1DiceEnabled", 1},
            {"EnableHandCalendarButton", 1}}
            .dump());
    const auto run = testing_support::RunProcess({ROLLHOUSE_BINARY, "--headless", "--fast", "--autoplay", "--seconds",
        "300", "--clock", "6/24/2026 3:00:00 PM", "--data-dir", dir.Path().string(), "--dump-state"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto profile = nlohmann::json::parse(run.out)["profile"];
    EXPECT_EQ(profile["RewardDayStreak"], 3) << "the ready day was claimed";
    EXPECT_GT(profile["DiceLvl"].get<int>(), 80) << "it rolled on: " << profile.dump();
}

} // namespace
