#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

} // namespace
