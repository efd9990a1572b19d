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

// Runs the installed game headless for a second from `folder`, with its save in `data`.
testing_support::ProcessResult RunFrom(
    const std::filesystem::path& folder, const std::filesystem::path& game, const std::filesystem::path& data)
{
    return RunProcess({"/bin/sh", "-c", "cd \"$1\" && exec \"$2\" --headless --seconds 1 --data-dir \"$3\"", "sh",
        folder.string(), game.string(), data.string()});
}

// `cmake --install` into a fresh prefix lays the game out as a desktop expects, and the installed game
// reads the data installed beside it from any folder, with no flag naming it.
TEST(InstallTest, TheInstalledGameFindsItsDataBesideItFromAnyFolder)
{
    TempDir dir;
    const std::filesystem::path prefix = dir.Path() / "prefix";
    const auto install = RunProcess({ROLLHOUSE_CMAKE, "--install", ROLLHOUSE_BUILD_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;

    for (const char* file : {"bin/rollhouse", "share/rollhouse/house.json", "share/rollhouse/quests.json",
             "share/rollhouse/config/DiceData.json", "share/rollhouse/config/EconomyData.json",
             "share/applications/rollhouse.desktop", "share/icons/hicolor/256x256/apps/rollhouse.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix / file)) << file;
    const std::string entry = ReadFile(prefix / "share/applications/rollhouse.desktop");
    for (const char* line : {"[Desktop Entry]", "\nType=Application\n", "\nExec=rollhouse\n", "\nIcon=rollhouse\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    int width = 0, height = 0, channels = 0;
    const std::string icon = (prefix / "share/icons/hicolor/256x256/apps/rollhouse.png").string();
    ASSERT_EQ(stbi_info(icon.c_str(), &width, &height, &channels), 1);
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 256);

    const std::filesystem::path elsewhere = dir.Path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    const std::filesystem::path game = prefix / "bin" / "rollhouse";
    const auto run = RunFrom(elsewhere, game, dir.Path() / "save");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "save" / "settings.json"));

    // It is the installed copy that is read: a damaged one stops the start and is named.
    testing_support::WriteFile(prefix / "share/rollhouse/house.json", "{");
    const auto broken = RunFrom(elsewhere, game, dir.Path() / "save2");
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find((prefix / "share/rollhouse/house.json").string()), std::string::npos) << broken.err;
}

} // namespace
