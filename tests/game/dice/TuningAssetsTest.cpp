/*
 * Tests the loading of the two tuning files, EconomyData.json and DiceData.json. The fault cases
 * take a shipped file, spoil one thing in it, write the copy to a temporary directory and compare
 * the loader's whole error text. The other tests load the shipped files as they are, send the dice
 * data through text and back, and check what a random fill may change. The last one runs the real
 * program on a bad file and checks its exit code, its error output and that no save directory
 * appears.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/dice/DiceFaces.h"
#include "game/dice/TuningAssets.h"
#include "platform/random/Random.h"
#include "support/CaseName.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::json;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The source directory is fixed at build time, so the tests find the files whatever directory they
// run from.
const std::filesystem::path Shipped = std::filesystem::path(ROLLHOUSE_SOURCE_DIR) / "assets" / "config";

Json ShippedJson(const char* file)
{
    return Json::parse(ReadFile(Shipped / file));
}

// One fault put into an otherwise valid file. `file` names the shipped source and the copy, and
// also picks the loader.
struct FaultCase {
    const char* file;
    std::function<void(Json&)> spoil;
    const char* message; // what follows "FILE: "
};

class TuningFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(TuningFaultTest, IsRefusedWithTheFileTheFieldAndTheFault)
{
    const FaultCase& c = GetParam();
    // Parsed anew for each case, so one case's fault can't reach the next and the shipped file
    // stays as it is.
    Json json = ShippedJson(c.file);
    c.spoil(json);
    TempDir dir;
    const auto path = dir.Path() / c.file;
    WriteFile(path, json.dump());
    std::string error;
    // The loaders return optionals of different types, so each branch is reduced to a bool before
    // the two meet.
    const bool loaded = std::string(c.file) == "EconomyData.json"
        ? TuningAssets::LoadEconomyData(path, error).has_value()
        : TuningAssets::LoadDiceData(path, error).has_value();
    EXPECT_FALSE(loaded);
    // The whole text is compared, path included, so a change of wording in the loader has to be
    // made in the cases as well.
    EXPECT_EQ(error, path.string() + ": " + c.message);
}

// Each edit breaks a single rule, so the message can't depend on which check runs first.
// 2147483648 is one more than the largest 32-bit integer, and 16 is one past the last prize code.
// The stray DiceReward is added beside DiceRewards, not in its place, so that no missing field is
// reported instead. The message also makes the test's name, so two cases need different messages.
INSTANTIATE_TEST_SUITE_P(Faults, TuningFaultTest,
    testing::Values(
        FaultCase{"EconomyData.json", [](Json& j) { j["MaxSpin"] = 0; }, "MaxSpin: must be at least 1, is 0"},
        FaultCase{"EconomyData.json", [](Json& j) { j.erase("RollTime"); }, "RollTime: is missing"},
        FaultCase{"EconomyData.json", [](Json& j) { j["RollTime"] = "180"; }, "RollTime: must be an integer"},
        FaultCase{"EconomyData.json", [](Json& j) { j["MaxSpin"] = 2147483648LL; },
            "MaxSpin: is outside the 32-bit integer range"},
        FaultCase{"EconomyData.json", [](Json& j) { j["AttackHuntRewards"] = Json::array(); },
            "AttackHuntRewards: needs at least one entry"},
        FaultCase{"EconomyData.json", [](Json& j) { j["DiceRewards"][2] = 16; },
            "DiceRewards[2]: prize code 16 is outside 0 to 15"},
        FaultCase{"EconomyData.json", [](Json& j) { j["DiceRewards"][0] = -1; },
            "DiceRewards[0]: prize code -1 is outside 0 to 15"},
        FaultCase{"EconomyData.json", [](Json& j) { j["DiceReward"] = j["DiceRewards"]; },
            "DiceReward: is not a field of this asset"},
        FaultCase{"DiceData.json", [](Json& j) { j["VectorsGold"].erase(0); },
            "VectorsGold: needs at least 3 entries, one for each die, has 2"},
        FaultCase{"DiceData.json",
            [](Json& j) {
                j["VectorsAlmazEuler"].push_back(Json::array({1, 2, 3}));
            },
            "VectorsAlmazEuler: has 4 entries but VectorsAlmaz has 3: they pair up entry by entry"},
        FaultCase{"DiceData.json",
            [](Json& j) {
                j["VectorsSunduk"][1] = Json::array({1, 2});
            },
            "VectorsSunduk[1]: must be a vector of three numbers [x, y, z]"},
        FaultCase{"DiceData.json", [](Json& j) { j.erase("TestForce"); }, "TestForce: is missing"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return testing_support::CaseName(info.param.message); });

// These checks depend on the shipped values: a new MaxSpin, or a script of fewer than 20 rolls,
// needs a change here too. Each face needs at least 3 torques, one for each die.
TEST(TuningAssetsTest, TheShippedFilesLoad)
{
    std::string error;
    const auto economy = TuningAssets::LoadEconomyData(Shipped / "EconomyData.json", error);
    ASSERT_TRUE(economy) << error;
    EXPECT_EQ(economy->maxSpin(), 50);
    EXPECT_GE(economy->diceRewards().size(), 20u) << "the opening of a new player is scripted";
    const auto dice = TuningAssets::LoadDiceData(Shipped / "DiceData.json", error);
    ASSERT_TRUE(dice) << error;
    for (FaceKind kind : AllFaceKinds)
        EXPECT_GE(TorquesOf(*dice, kind).size(), 3u);
}

// The text breaks off inside an array. The error gives the path and a fixed phrase, without the
// parser's own details.
TEST(TuningAssetsTest, AFileThatIsNotJsonIsNamed)
{
    TempDir dir;
    WriteFile(dir.Path() / "DiceData.json", "{ \"TestForce\": [1, 2");
    std::string error;
    EXPECT_FALSE(TuningAssets::LoadDiceData(dir.Path() / "DiceData.json", error));
    EXPECT_EQ(error, (dir.Path() / "DiceData.json").string() + ": is not valid JSON");
}

// Values are compared after reading, not the text, and with no tolerance. The writer must
// therefore print enough digits to give back the same float; nine significant ones are enough for
// any 32-bit float.
TEST(TuningAssetsTest, TheDiceFileRoundTripsBitForBit)
{
    std::string error;
    const auto dice = TuningAssets::LoadDiceData(Shipped / "DiceData.json", error);
    ASSERT_TRUE(dice) << error;
    TempDir dir;
    WriteFile(dir.Path() / "DiceData.json", TuningAssets::DiceDataText(*dice));
    const auto again = TuningAssets::LoadDiceData(dir.Path() / "DiceData.json", error);
    ASSERT_TRUE(again) << error;
    for (FaceKind kind : AllFaceKinds) {
        EXPECT_EQ(TorquesOf(*again, kind), TorquesOf(*dice, kind));
        EXPECT_EQ(EulersOf(*again, kind), EulersOf(*dice, kind));
    }
    EXPECT_EQ(again->testForce(), dice->testForce());
}

TEST(TuningAssetsTest, TestRandomFillsOnlyTheScratchVectorsWithinAHalfTurn)
{
    std::string error;
    auto dice = TuningAssets::LoadDiceData(Shipped / "DiceData.json", error);
    ASSERT_TRUE(dice) << error;
    // A full copy taken before the first fill, to show afterwards that the force and the torques
    // did not move.
    const DiceData before = *dice;
    // The fixed seed makes a failure repeatable.
    platform::SeededRandom random(5);
    for (int i = 0; i < 200; ++i) {
        dice->TestRandom(random);
        for (glm::vec3 v : {dice->testVector(), dice->testEuler()})
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(v[axis], -180.0f);
                EXPECT_LE(v[axis], 180.0f);
            }
    }
    // Equal vectors here would mean that one draw had filled both.
    EXPECT_NE(dice->testVector(), dice->testEuler());
    EXPECT_EQ(dice->testForce(), before.testForce());
    for (FaceKind kind : AllFaceKinds)
        EXPECT_EQ(TorquesOf(*dice, kind), TorquesOf(before, kind));
}

// The dice file is copied unchanged, so the economy file holds the only fault. A RollTime of 0 is
// a proper integer and fails on its range, not on its type.
TEST(TuningAssetsTest, TheGameStopsOnABadDataFileAndWritesNothing)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "assets" / "config");
    std::filesystem::copy(Shipped / "DiceData.json", dir.Path() / "assets" / "config" / "DiceData.json");
    Json economy = ShippedJson("EconomyData.json");
    economy["RollTime"] = 0;
    const auto bad = dir.Path() / "assets" / "config" / "EconomyData.json";
    WriteFile(bad, economy.dump());
    // Only named here and not created, so if it exists after the run, the program made it.
    const auto data = dir.Path() / "save";
    const auto run = testing_support::RunProcess({ROLLHOUSE_BINARY, "--headless", "--fast", "--seconds", "1",
        "--data-dir", data.string(), "--assets", (dir.Path() / "assets").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "rollhouse: " + bad.string() + ": RollTime: must be at least 1 second, is 0\n");
    EXPECT_FALSE(std::filesystem::exists(data));
}

} // namespace
