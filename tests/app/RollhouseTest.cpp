/*
 * Starts the built game as a child process and judges it from outside, by its exit code, its two
 * output streams and the files left in its data folder. Good runs must end with 0 and leave a full
 * first save; bad flags, scenes and scripts must end with 2, and where a data folder is given it
 * must not even be created. The first-save check is shared by the run that ends on its own time
 * and the one ended by a signal.
 */
#include <gtest/gtest.h>
#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/Process.h"
#include "support/TempDir.h"

namespace {

using testing_support::Process;
using testing_support::ReadFile;
using testing_support::RunProcess;
using testing_support::TempDir;

// The counts below are taken from this list, so a field added to the saved profile must be added
// here too.
const char* const ProfileKeys[] = {"Money", "Spins", "Cost", "Sheeld", "THLevel", "BuildGroupIndex",
                                   "BuildObjectIndex", "RewardDayStreak", "Compas", "Books", "CompasLvl",
                                   "BooksLvl", "CompasRound", "BooksRound", "DiceLvl", "AttackLevel",
                                   "HouseLevel"};

// A first start saves the whole profile and the fresh countdown of the spin supply.
void ExpectAFirstStartsSave(const std::filesystem::path& file)
{
    // The exact count and the lookups together pin the set of keys: 17 profile keys plus the two
    // below make 19, so a stray extra key fails as surely as a missing one.
    const auto saved = nlohmann::json::parse(ReadFile(file));
    EXPECT_EQ(saved.size(), std::size(ProfileKeys) + 2) << saved.dump();
    for (const char* key : ProfileKeys)
        EXPECT_TRUE(saved.contains(key)) << key;
    EXPECT_TRUE(saved.contains("RollsTime"));
    EXPECT_TRUE(saved.contains("LastSessionTime"));
}

TEST(RollhouseTest, AHeadlessRunPrintsTheDefaultProfileAndSavesItOnTheWayOut)
{
    TempDir dir;
    // The folder does not exist yet, so the run has to create it before it can save.
    const auto data = dir.Path() / "save";
    const auto run = RunProcess({ROLLHOUSE_BINARY, "--headless", "--fast", "--seconds", "2", "--dump-state",
                                 "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The whole of standard output is parsed, so any other text printed there would break the
    // dump.
    const auto dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["profile"]["Money"], 25000);
    EXPECT_EQ(dump["profile"]["Cost"], 5);
    EXPECT_EQ(dump["profile"]["Spins"], 0);
    EXPECT_EQ(dump["profile"].size(), std::size(ProfileKeys));
    EXPECT_EQ(dump["store"].size(), std::size(ProfileKeys) + 2);
    EXPECT_EQ(dump["store"]["RollsTime"], 180);
    ExpectAFirstStartsSave(data / "settings.json");
}

TEST(RollhouseTest, BadFlagsSayOneThingAndWriteNothing)
{
    // Each inner list is one run. The lone --clock carries a well-formed date and is still
    // refused, unlike its --headless neighbours, which fail on the date itself. 4294967296 is
    // 2^32, one past the largest 32-bit unsigned value.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--seconds"},
        {"--seconds", "-1"},
        {"--seconds", "soon"},
        {"--data-dir"},
        {"--headless", "--clock", "13/1/2025 1:00:00 AM"},
        {"--headless", "--clock", "yesterday"},
        {"--clock", "1/1/2025 1:00:00 AM"},
        {"--window", "wide"},
        {"--window", "0x640"},
        {"--window", "540x"},
        // A missing value is not taken from the next flag.
        {"--assets", "--seconds", "1"},
        {"--script", "--headless"},
        {"--scene", "7"},
        {"--screenshot", "TEMP/no-such-folder/shot.png"},
        {"--headless", "--script", "TEMP"},
        {"--render", "fast"},
        {"--render"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "lucky"},
    };
    for (const auto& flags : cases) {
        TempDir dir;
        const auto data = dir.Path() / "save";
        // The data folder goes first so that a case ending in a bare flag, such as --seconds,
        // really ends the command line; put last, --data-dir would stand where the missing value
        // belongs.
        std::vector<std::string> argv = {ROLLHOUSE_BINARY, "--data-dir", data.string()};
        for (std::string flag : flags) {
            // TEMP alone becomes the folder itself, which exists but is no script file; with a
            // longer path it names a subfolder that was never made.
            if (flag.starts_with("TEMP"))
                flag.replace(0, 4, dir.Path().string());
            argv.push_back(flag);
        }
        const auto run = RunProcess(argv);
        EXPECT_EQ(run.exitCode, 2) << flags[0];
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // The path lies inside the temporary folder and is not created by the test, so its absence
        // shows the refusal came before the game set up its data.
        EXPECT_FALSE(std::filesystem::exists(data)) << flags[0];
    }
}

TEST(RollhouseTest, AWrongSceneSaysWhichScenesThereAre)
{
    const auto run = RunProcess({ROLLHOUSE_BINARY, "--scene", "7"});
    EXPECT_EQ(run.exitCode, 2);
    // The message has to quote the refused value as well as list the valid scenes.
    EXPECT_NE(run.err.find("not \"7\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("1 the house and the dice"), std::string::npos) << run.err;
}

TEST(RollhouseTest, HelpListsTheFlags)
{
    const auto run = RunProcess({ROLLHOUSE_BINARY, "--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag : {"--data-dir", "--headless", "--seconds", "--fast", "--clock", "--dump-state"})
        EXPECT_NE(run.out.find(flag), std::string::npos) << flag;
}

TEST(RollhouseTest, SigtermSavesLikeAFocusLoss)
{
    for (int signal : {SIGTERM, SIGINT}) {
        TempDir dir;
        // No --seconds is given, so the signal is what ends this run.
        Process game({ROLLHOUSE_BINARY, "--headless", "--scene", "1", "--data-dir", dir.Path().string()});
        // Real-time headless, in the main scene from the start: its first save comes within a second of it,
        // however long a loaded machine takes to get there.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        // The first save shows the game is up and running before the signal is sent. The deadline
        // keeps a game that never saves from hanging the test; the checks below then fail instead.
        while (!std::filesystem::exists(dir.Path() / "settings.json") && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        game.Signal(signal);
        const auto run = game.Wait();
        // By default both signals kill the process, so a normal exit with 0 means the game handled
        // them.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        ExpectAFirstStartsSave(dir.Path() / "settings.json");
    }
}

} // namespace

namespace {

TEST(RollhouseTest, AScriptedTapOnPlayLeavesTheSplashAtOnce)
{
    TempDir dir;
    const auto script = dir.Path() / "play.txt";
    testing_support::WriteFile(script, "# the player taps Play at once\nat 0.1 tap PlayButton\n");
    const std::vector<std::string> common = {ROLLHOUSE_BINARY, "--headless", "--fast", "--seconds", "0.5",
                                             "--list-controls", "--data-dir", dir.Path().string()};
    // The run without a script is the control: at 0.5 seconds the splash still shows its button,
    // so its absence in the second run is due to the tap at 0.1.
    const auto waiting = RunProcess(common);
    EXPECT_EQ(waiting.out, "PlayButton active\n");
    std::vector<std::string> tapped = common;
    tapped.insert(tapped.end(), {"--script", script.string()});
    const auto run = RunProcess(tapped);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("PlayButton"), std::string::npos) << "still on the launch scene: " << run.out;
}

TEST(RollhouseTest, ABadScriptStopsTheStartWithTheLineAndWritesNothing)
{
    TempDir dir;
    const auto script = dir.Path() / "bad.txt";
    testing_support::WriteFile(script, "at 0.1 tap PlayButton\nat 0.2 tap NoSuchButton\n");
    const auto data = dir.Path() / "save";
    const auto run = RunProcess({ROLLHOUSE_BINARY, "--headless", "--script", script.string(), "--data-dir",
                                 data.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("bad.txt line 2"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(data));
}

} // namespace
