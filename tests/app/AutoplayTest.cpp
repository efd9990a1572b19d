#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/building/StreetData.h"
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
    EXPECT_GE(profile["BuildGroupIndex"].get<int>(), 3) << profile.dump();
    EXPECT_GE(profile["THLevel"].get<int>() + profile["AttackLevel"].get<int>(), 2) << profile.dump();
}

// With coins enough for everything, the bot builds every house of the street, through each house's
// celebration and its card, to the last group of the last house.
TEST(AutoplayTest, TheBotBuildsTheWholeStreet)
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
    EXPECT_EQ(profile["HouseLevel"].get<int>(), static_cast<int>(street->Houses.size()) - 1) << profile.dump();
    EXPECT_EQ(profile["BuildGroupIndex"].get<size_t>(), street->Houses.back().House.Groups.size()) << profile.dump();
}

} // namespace
