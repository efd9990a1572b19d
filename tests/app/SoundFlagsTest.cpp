#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/Process.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct RunCase {
    const char* name;
    bool diskDriver;  // the run asks for SDL's disk driver
    bool mute;        // the run has --mute
    bool heard;       // something reaches the disk driver's file
};

class SoundFlagsTest : public testing::TestWithParam<RunCase> {};

// A headless run is silent unless it asks for the disk driver; --mute silences even that, and neither
// touches the player's stored choices.
TEST_P(SoundFlagsTest, AHeadlessRunIsHeardOnlyWhenItAsksAndNeverWithMute)
{
    const RunCase& c = GetParam();
    testing_support::TempDir dir;
    const fs::path heardFile = dir.Path() / "heard.raw";
    std::vector<std::string> argv{ROLLHOUSE_BINARY, "--headless", "--scene", "1", "--seconds", "2", "--data-dir",
        (dir.Path() / "save").string(), "--dump-state"};
    if (c.mute)
        argv.push_back("--mute");
    std::vector<std::string> env;
    if (c.diskDriver)
        env = {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + heardFile.string()};
    const testing_support::ProcessResult run = testing_support::RunProcess(argv, env);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    bool heard = false;
    if (fs::exists(heardFile)) {
        std::ifstream in(heardFile, std::ios::binary);
        char byte = 0;
        while (!heard && in.get(byte))
            heard = byte != 0;
    }
    EXPECT_EQ(heard, c.heard);
    const nlohmann::json store = nlohmann::json::parse(run.out)["store"];
    for (const char* key : {"MusicOff", "SoundOff", "HapticsOff"})
        EXPECT_FALSE(store.contains(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Runs, SoundFlagsTest,
    testing::Values(RunCase{"Headless", false, false, false}, RunCase{"DiskDriver", true, false, true},
        RunCase{"DiskDriverMuted", true, true, false}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

} // namespace
