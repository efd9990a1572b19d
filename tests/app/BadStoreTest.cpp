#include <gtest/gtest.h>

#include "support/CaseName.h"
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "game/state/ProfileFields.h"
#include "support/HeadlessGame.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::json;
using testing_support::TempDir;

// A store a player could be left with: what settings.json (and its backup) hold, what the game must keep
// of it, and what it must make of the rest.
struct BadStore {
    const char* story;
    const char* file;    // settings.json, or "FIFO" for a pipe in its place
    const char* backup;  // settings.json.bak, or null
    const char* keptKey; // a profile field that must come through as `keptValue`, or null
    std::int32_t keptValue;
    bool told = true; // whether the start tells a fault; the largest values are sound
};

class BadStoreTest : public testing::TestWithParam<BadStore> {};

// The real game starts on the store, plays for a while with the bot and quits; every value it then saved
// is one a sound save holds, and it played on.
TEST_P(BadStoreTest, TheGameStartsKeepsWhatItMustAndPlays)
{
    const BadStore& c = GetParam();
    TempDir dir;
    if (std::string(c.file) == "FIFO")
        ASSERT_EQ(::mkfifo((dir.Path() / "settings.json").c_str(), 0644), 0);
    else
        testing_support::WriteFile(dir.Path() / "settings.json", c.file);
    if (c.backup)
        testing_support::WriteFile(dir.Path() / "settings.json.bak", c.backup);

    // What the game makes of the store at start, before any play changes it: the fault is told, and the
    // sound part kept.
    const auto start = testing_support::RunProcess({ROLLHOUSE_BINARY, "--headless", "--fast", "--scene", "1",
        "--seconds", "0.1", "--dump-state", "--data-dir", dir.Path().string()});
    ASSERT_EQ(start.exitCode, 0) << start.err;
    EXPECT_EQ(start.err.empty(), !c.told) << start.err;
    if (c.keptKey) {
        EXPECT_EQ(Json::parse(start.out)["profile"][c.keptKey], c.keptValue) << start.err;
    }

    const auto run = testing_support::RunProcess({ROLLHOUSE_BINARY, "--headless", "--fast", "--autoplay", "--seconds",
        "120", "--data-dir", dir.Path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The save it left, not the state it ended in: while the shield menu of a fourth shield is up the count
    // reads 4, and a run may end just then; what is saved must be sound whenever the run ends.
    const Json saved = Json::parse(testing_support::ReadFile(dir.Path() / "settings.json"));
    const auto& houses = testing_support::ShippedAssets().street.Houses;
    const int houseLevel = saved["HouseLevel"].get<int>();
    ASSERT_LT(houseLevel, static_cast<int>(houses.size())) << saved.dump();
    const int groups = static_cast<int>(houses[static_cast<size_t>(houseLevel)].House.Groups.size());
    for (const ProfileField& field : ProfileFields)
        EXPECT_GE(saved[std::string(field.key)].get<std::int64_t>(), 0) << field.key << " in " << saved.dump();
    EXPECT_LE(saved["Sheeld"].get<int>(), 3);
    EXPECT_LE(saved["RewardDayStreak"].get<int>(), 6);
    EXPECT_LE(saved["BuildGroupIndex"].get<int>(), groups);
    EXPECT_GT(
        saved["DiceLvl"].get<int>() + saved["BuildObjectIndex"].get<int>() + saved["BuildGroupIndex"].get<int>(), 0)
        << "it played: " << saved.dump();

    // What it saved loads cleanly at the next start.
    const auto again = testing_support::RunProcess({ROLLHOUSE_BINARY, "--headless", "--fast", "--seconds", "1",
        "--dump-state", "--data-dir", dir.Path().string()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.err, "") << "a sound save says nothing at the next start";
}

INSTANTIATE_TEST_SUITE_P(Stores, BadStoreTest,
    testing::Values(
        BadStore{"negative coins", R"({"Money": -5, "Spins": 10, "Step1DiceEnabled": 1})", nullptr, "Money", 0},
        BadStore{"coins written as text", R"({"Money": "30000", "Step1DiceEnabled": 1})", nullptr, "Money", 30000},
        BadStore{
            "a word for coins", R"({"Money": "lots", "Spins": 3, "Step1DiceEnabled": 1})", nullptr, "Money", 25000},
        BadStore{"a shield count below none", R"({"Sheeld": -1, "DiceLvl": 60, "Spins": 40, "Step1DiceEnabled": 1})",
            nullptr, "Sheeld", 0},
        BadStore{"more shields than a player holds", R"({"Sheeld": 99, "Step1DiceEnabled": 1})", nullptr, "Sheeld", 3},
        BadStore{"a streak past the week", R"({"RewardDayStreak": 9, "Step1DiceEnabled": 1})", nullptr,
            "RewardDayStreak", 6},
        BadStore{
            "a streak below it", R"({"RewardDayStreak": -3, "Step1DiceEnabled": 1})", nullptr, "RewardDayStreak", 0},
        BadStore{"a house bigger than this one",
            R"({"BuildGroupIndex": 999, "BuildObjectIndex": 999, "Spins": 30, "Step1DiceEnabled": 1})", nullptr,
            nullptr, 0},
        BadStore{"an object beyond its group",
            R"({"BuildGroupIndex": 1, "BuildObjectIndex": 999, "Money": 900000, "Step1DiceEnabled": 1})", nullptr,
            nullptr, 0},
        BadStore{"the most spins there are", R"({"Spins": 2147483647, "DiceLvl": 45, "Step1DiceEnabled": 1})", nullptr,
            nullptr, 0, false},
        BadStore{"the most coins there are",
            R"({"Money": 2147483647, "DiceLvl": 45, "Spins": 60, "Step1DiceEnabled": 1})", nullptr, nullptr, 0, false},
        BadStore{"numbers too big to hold",
            R"({"Money": 1e30, "Spins": 99999999999, "Cost": 5, "Step1DiceEnabled": 1})", nullptr, "Money", 2147483647},
        BadStore{"numbers below the range, a fraction and spaces",
            R"({"Money": -2147483649, "Cost": 1.5, "DiceLvl": " 12 ", "Step1DiceEnabled": 1})", nullptr, "Cost", 2},
        BadStore{"wrong types", R"({"Spins": true, "Cost": 1.5, "DiceLvl": [3], "THLevel": {"a": 1}, "Money": 400})",
            nullptr, "Money", 400},
        BadStore{"no usable key beside a good backup", R"({"Money": [1], "Spins": null})",
            R"({"Money": 777000, "Step1DiceEnabled": 1})", "Money", 777000},
        BadStore{"an empty file beside a good backup", "{}", R"({"Money": 777000, "Step1DiceEnabled": 1})", "Money",
            777000},
        BadStore{"a file of other keys beside a good backup", R"({"Foo": 1, "Money": "x"})",
            R"({"Money": 777000, "Step1DiceEnabled": 1})", "Money", 777000},
        BadStore{"a damaged file beside a good backup", R"({"Money": 12)", R"({"Money": 66000, "Step1DiceEnabled": 1})",
            "Money", 66000},
        BadStore{"a damaged backup beside a good file", R"({"Money": 55000, "Step1DiceEnabled": 1})", "{\"Mon", "Money",
            55000},
        BadStore{
            "a pipe where the file belongs", "FIFO", R"({"Money": 44000, "Step1DiceEnabled": 1})", "Money", 44000}),
    testing_support::NamedByStory());

} // namespace
