/*
 * Runs the sound tool as a separate process and checks both what it writes and how it refuses bad
 * data. The first test generates the sounds into a temporary folder and compares them byte for
 * byte with the committed ones. The parameterised test gives the tool one faulty data file per
 * case and looks at its exit code, its error text and the output folder.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Process.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const fs::path SoundFolder = fs::path(ROLLHOUSE_SOURCE_DIR) / "assets" / "sounds";

TEST(SoundSynthTest, TheCommittedSoundsAreWhatTheToolWritesFromTheirData)
{
    testing_support::TempDir out;
    const testing_support::ProcessResult run = testing_support::RunProcess(
        {ROLLHOUSE_SOUND_SYNTH, "--data", SoundFolder.string(), "--out", out.Path().string()});
    // The tool's own error text goes into the failure message, and nothing below makes sense
    // without its output.
    ASSERT_EQ(run.exitCode, 0) << run.err;

    int written = 0;
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(out.Path())) {
        ++written;
        total += entry.file_size();
        const fs::path committed = SoundFolder / entry.path().filename();
        ASSERT_TRUE(fs::exists(committed)) << committed << " is not committed";
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the binary content of both
        // files on a mismatch.
        EXPECT_TRUE(Bytes(committed) == Bytes(entry.path())) << committed << " differs from what the tool writes";
    }
    // The loop above proves that each written file is committed. Equal counts then show the
    // reverse, that no committed .wav lacks data; the data files in the same folder are not
    // counted.
    int committed = 0;
    for (const auto& entry : fs::directory_iterator(SoundFolder))
        committed += entry.path().extension() == ".wav" ? 1 : 0;
    EXPECT_EQ(committed, written) << "a committed sound has no data any more";
    EXPECT_LT(total, 2u * 1024 * 1024) << "every sound together stays under 2 MB";
}

// One faulty data file: the test's name suffix, the file's content and a piece of text that the
// error output must contain.
struct BadData {
    const char* name;
    const char* json;
    const char* message;
};

class SoundSynthBadDataTest : public testing::TestWithParam<BadData> {};

// Bad data stops the tool with the file, the field and the fault, and writes nothing.
TEST_P(SoundSynthBadDataTest, NamesTheFileTheFieldAndTheFault)
{
    testing_support::TempDir data;
    testing_support::TempDir out;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // tool starts.
    std::ofstream(data.Path() / "bad.json") << GetParam().json;
    const testing_support::ProcessResult run = testing_support::RunProcess(
        {ROLLHOUSE_SOUND_SYNTH, "--data", data.Path().string(), "--out", out.Path().string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("bad.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // Even a run that fails must leave no partial output behind.
    EXPECT_TRUE(fs::is_empty(out.Path()));
}

// Each message holds the path to the faulty field with indexes from zero. In the note case "C4/1"
// is valid, so the error must quote the second note, 'H9/1'. The names may hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Faults, SoundSynthBadDataTest,
    testing::Values(
        BadData{"UnknownWave", R"({"SampleRate": 24000, "Sounds": [{"Name": "A", "Layers": [{"Wave": "hum"}]}]})",
            "Sounds[0].Layers[0].Wave: 'hum' is none of"},
        BadData{"NameThatIsAPath", R"({"SampleRate": 24000, "Sounds": [{"Name": "../A", "Layers": [{"Wave": "sine"}]}]})",
            "Sounds[0].Name: '../A' must be letters and digits only"},
        BadData{"NoteThatIsNoPitch", R"({"SampleRate": 24000, "Loops": [{"Name": "L", "Tracks": [{"Instrument": [{"Wave": "sine"}],
            "Notes": "C4/1 H9/1"}]}]})",
            "Loops[0].Tracks[0].Notes: 'H9/1' is not PITCH/BEATS"},
        BadData{"MisspeltField", R"({"SampleRate": 24000, "Sounds": [{"Name": "A", "Layers": [{"Wave": "sine", "Fraq": 3}]}]})",
            "Sounds[0].Layers[0].Fraq"},
        BadData{"NameUsedTwice", R"({"SampleRate": 24000, "Sounds": [{"Name": "A", "Layers": [{"Wave": "sine"}]},
            {"Name": "A", "Layers": [{"Wave": "sine"}]}]})",
            "'A' is used twice"}),
    [](const testing::TestParamInfo<BadData>& info) { return std::string(info.param.name); });

} // namespace
