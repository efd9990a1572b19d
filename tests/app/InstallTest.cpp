#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <stb_image.h>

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

// Runs the installed game headless for half a second from `folder`, with its save in `save`.
testing_support::ProcessResult RunFrom(
    const std::filesystem::path& folder, const std::filesystem::path& program, const std::filesystem::path& save)
{
    return RunProcess({"/bin/sh", "-c", "cd \"$1\" && exec \"$2\" --headless --fast --seconds 0.5 --data-dir \"$3\"",
        "sh", folder.string(), program.string(), save.string()});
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
    for (const char* line : {"[Desktop Entry]", "\nType=Application\n", "\nExec=rollhouse\n", "\nIcon=rollhouse\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    // The icon the game paints for itself, at the size its folder names.
    const std::string icon = (prefix / "share/icons/hicolor/256x256/apps/rollhouse.png").string();
    int width = 0, height = 0, channels = 0;
    ASSERT_EQ(stbi_info(icon.c_str(), &width, &height, &channels), 1) << icon;
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 256);
    const std::filesystem::path data = prefix / "share" / "rollhouse" / "assets";
    for (const char* file : {"house.json", "quests.json", "config/DiceData.json", "config/EconomyData.json"})
        EXPECT_TRUE(std::filesystem::is_regular_file(data / file)) << file;

    // Started from another folder, with no flag naming its data.
    const std::filesystem::path elsewhere = dir.Path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    const auto run = RunFrom(elsewhere, program, dir.Path() / "save");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / "save" / "settings.json"));

    // The installed game reads the installed copy, not the source tree: a fault there stops it.
    testing_support::WriteFile(data / "quests.json", "{");
    const auto broken = RunFrom(elsewhere, program, dir.Path() / "save2");
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find((data / "quests.json").string()), std::string::npos) << broken.err;
}

} // namespace
