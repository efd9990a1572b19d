#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/state/Profile.h"
#include "platform/store/ProgressTransfer.h"
#include "support/CaseName.h"
#include "support/HeadlessGame.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing_support::ReadFile;
using testing_support::RunProcess;
using testing_support::TempDir;
using testing_support::WriteFile;

// A player well into the street on one device, and a new one on the other.
constexpr const char* FarSave = R"({"Money": 123456, "Spins": 42, "HouseLevel": 2, "BuildGroupIndex": 1,
    "Cost": 900, "Step1DiceEnabled": 1, "LastGetRewardTime": "1/3/2027 8:00:00 AM"})";
constexpr const char* NewSave = R"({"Money": 25000, "Spins": 3})";

testing_support::ProcessResult Rollhouse(std::vector<std::string> flags, const fs::path& dataDir)
{
    flags.insert(flags.begin(), ROLLHOUSE_BINARY);
    flags.insert(flags.end(), {"--data-dir", dataDir.string()});
    return RunProcess(flags);
}

Json Dumped(const fs::path& dataDir)
{
    const auto run = Rollhouse({"--headless", "--fast", "--scene", "1", "--seconds", "0.1", "--dump-state"}, dataDir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Json::parse(run.out);
}

// The progress goes from one data folder to another by a file and plays on there the same; the save it replaced is
// kept beside it.
TEST(ProgressFlagsTest, ExportedFromOneFolderAndImportedIntoAnotherItPlaysTheSame)
{
    TempDir from, to, carried;
    WriteFile(from.Path() / "settings.json", FarSave);
    WriteFile(to.Path() / "settings.json", NewSave);
    const fs::path file = carried.Path() / "progress.json";

    const auto exported = Rollhouse({"--export-progress", file.string()}, from.Path());
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    const auto imported = Rollhouse({"--import-progress", file.string()}, to.Path());
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    const fs::path backup = to.Path() / platform::ImportBackupName;
    EXPECT_EQ(imported.out,
        "rollhouse: imported " + file.string() + "; the save before it is kept as " + backup.string() + "\n");

    EXPECT_EQ(Dumped(to.Path())["profile"], Dumped(from.Path())["profile"]);
    EXPECT_EQ(Json::parse(ReadFile(backup)), Json::parse(NewSave));
}

struct BadFlag {
    const char* story;
    std::vector<std::string> flags;
    std::string line; // how the one line starts, after "rollhouse: "; TO stands for the data folder, FILE for the file given
};

class ProgressFlagsRefuseTest : public testing::TestWithParam<BadFlag> {};

// A file that is no save, a save with no progress to export and a folder the export cannot go to each stop with one
// line naming the file and the fault, exit code 2, and the save as it was.
TEST_P(ProgressFlagsRefuseTest, OneLineAndNothingChanged)
{
    const BadFlag& c = GetParam();
    TempDir to, carried;
    WriteFile(to.Path() / "settings.json", NewSave);
    WriteFile(carried.Path() / "damaged.json", "{\"Money\": 12");
    WriteFile(carried.Path() / "foreign.json", "{\"volume\": 3}");
    auto expand = [&](std::string text) {
        for (const auto& [word, path] : {std::pair{std::string("TO"), to.Path()}, {"FILE", carried.Path()}})
            for (std::size_t at; (at = text.find(word)) != std::string::npos;)
                text.replace(at, word.size(), path.string());
        return text;
    };
    std::vector<std::string> flags;
    for (const std::string& flag : c.flags)
        flags.push_back(expand(flag));
    const auto run = Rollhouse(flags, to.Path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.starts_with("rollhouse: " + expand(c.line))) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(ReadFile(to.Path() / "settings.json"), NewSave);
    EXPECT_FALSE(fs::exists(to.Path() / platform::ImportBackupName));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressFlagsRefuseTest,
    testing::Values(BadFlag{"a damaged file", {"--import-progress", "FILE/damaged.json"},
                        "FILE/damaged.json: not a save of the game (parse error at byte 13)"},
        BadFlag{"another program's file", {"--import-progress", "FILE/foreign.json"},
            "FILE/foreign.json: not a save of the game (it holds none of the player's progress)"},
        BadFlag{"a missing file", {"--import-progress", "FILE/none.json"}, "FILE/none.json: no such file"},
        BadFlag{"a folder that is not there", {"--export-progress", "FILE/gone/out.json"},
            "--export-progress FILE/gone/out.json: "}),
    testing_support::NamedByStory());

// In the game, the settings card's two buttons do the same: the export lands in the data folder's exports/, and a
// save put there as import.json becomes the player's and the main scene starts again on it.
TEST(ProgressFlagsTest, TheSettingsCardExportsAndImports)
{
    TempDir dir;
    WriteFile(dir.Path() / "settings.json", NewSave);
    testing_support::HeadlessGame game(1, dir.Path());
    game.Step(1.0);
    game.Tap("SettingsButton");
    game.Step(0.5); // the card pops up
    game.Tap("ExportProgressButton");
    std::vector<fs::path> exports;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "exports"))
        exports.push_back(entry.path());
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_EQ(Json::parse(ReadFile(exports[0]))["Spins"], 3);

    game.Tap("ImportProgressButton");
    EXPECT_EQ(Profile::money(), 25000) << "no import.json yet";
    WriteFile(dir.Path() / "import.json", FarSave);
    game.Tap("ImportProgressButton");
    game.Step(1.0);
    EXPECT_EQ(Profile::money(), 123456);
    EXPECT_EQ(Profile::spins(), 42);
    EXPECT_EQ(Json::parse(ReadFile(dir.Path() / platform::ImportBackupName))["Spins"], 3);
    EXPECT_EQ(Json::parse(ReadFile(dir.Path() / "settings.json"))["Money"], 123456);

    // The file brought in is put aside, so a second press imports nothing and the backup keeps the save it replaced.
    EXPECT_FALSE(fs::exists(dir.Path() / "import.json"));
    EXPECT_EQ(Json::parse(ReadFile(dir.Path() / platform::ImportedName))["Money"], 123456);
    Profile::SetMoney(7);
    game.Tap("SettingsButton");
    game.Step(0.5);
    game.Tap("ImportProgressButton");
    game.Step(1.0);
    EXPECT_EQ(Profile::money(), 7);
    EXPECT_EQ(Json::parse(ReadFile(dir.Path() / platform::ImportBackupName))["Spins"], 3);
}

} // namespace
