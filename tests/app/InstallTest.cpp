#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Process.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunProcess;
using testing_support::TempDir;

// The build folder of the game under test: the program lies in its app/ folder.
std::filesystem::path BuildFolder()
{
    return std::filesystem::path(ROLLHOUSE_BINARY).parent_path().parent_path();
}

TEST(InstallTest, AnInstalledGameHasItsMenuEntryAndIconAndReadsItsOwnDataWithoutFlags)
{
    TempDir dir;
    const std::filesystem::path prefix = dir.Path() / "usr";
    const auto install = RunProcess({ROLLHOUSE_CMAKE, "--install", BuildFolder().string(), "--prefix", prefix.string()});
    ASSERT_EQ(install.exitCode, 0) << install.err;

    const std::filesystem::path program = prefix / "bin" / "rollhouse";
    ASSERT_TRUE(std::filesystem::is_regular_file(program));
    const std::string entry = ReadFile(prefix / "share" / "applications" / "rollhouse.desktop");
    EXPECT_NE(entry.find("Exec=rollhouse"), std::string::npos);
    EXPECT_NE(entry.find("Icon=rollhouse"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "share/icons/hicolor/scalable/apps/rollhouse.svg"));
    const std::filesystem::path data = prefix / "share" / "rollhouse" / "assets";
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "config" / "DiceData.json"));

    const std::string save = (dir.Path() / "save").string();
    const auto run = RunProcess({program.string(), "--headless", "--fast", "--seconds", "0.5", "--data-dir", save});
    EXPECT_EQ(run.exitCode, 0) << run.err;

    // The installed game reads the installed copy, not the source tree: a fault there stops it.
    std::ofstream(data / "quests.json") << "{";
    const auto broken = RunProcess({program.string(), "--headless", "--fast", "--seconds", "0.5", "--data-dir", save});
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find((data / "quests.json").string()), std::string::npos) << broken.err;
}

} // namespace
