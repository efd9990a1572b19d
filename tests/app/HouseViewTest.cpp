#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <set>

// The reader's code is compiled once for the suite, in ScreenshotTest.cpp.
#include <stb_image.h>

#include "game/building/HouseGenerator.h"
#include "support/HeadlessGame.h"
#include "support/Process.h"
#include "support/TempDir.h"
#include "support/XvfbDisplay.h"

// A designer's look at any house of the street: `rollhouse --house N`.
namespace {

using testing_support::RunProcess;
using testing_support::TempDir;

// The X and GL drivers keep memory to the end of the process, which the leak checker must not count.
const char* const WindowEnvironment = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";

// The distinct colours of the pixels of `file` in the box from `from` to `to` (window pixels).
std::set<std::uint32_t> ColoursIn(const std::filesystem::path& file, glm::ivec2 from, glm::ivec2 to)
{
    std::set<std::uint32_t> colours;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels)
        return colours;
    for (int y = std::max(0, from.y); y < std::min(height, to.y); ++y)
        for (int x = std::max(0, from.x); x < std::min(width, to.x); ++x) {
            const unsigned char* p = pixels + (static_cast<ptrdiff_t>(y) * width + x) * 4;
            colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
        }
    stbi_image_free(pixels);
    return colours;
}

TEST(HouseViewTest, ABadHouseNumberSaysOneThingAndWritesNothing)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--house"},
        {"--house", "-1"},
        {"--house", "seven"},
        {"--house", "3.5"},
        {"--house", "1000001"},
        {"--house", "99999999999"},
        // The look needs the main scene, and has no save to keep.
        {"--house", "3", "--scene", "2"},
        {"--house", "3", "--data-dir", "TEMP"},
    };
    for (const auto& flags : cases) {
        TempDir dir;
        std::vector<std::string> argv = {ROLLHOUSE_BINARY};
        for (std::string flag : flags)
            argv.push_back(flag == "TEMP" ? (dir.Path() / "save").string() : flag);
        const auto run = RunProcess(argv, {"XDG_DATA_HOME=" + dir.Path().string()});
        EXPECT_EQ(run.exitCode, 2) << flags.back();
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << flags.back();
    }
}

// The house stands finished, with no card over it and no panel, and the player's data folder is never made:
// the look plays on a store in memory.
TEST(HouseViewTest, TheLookOpensOnTheHouseFinishedAndTouchesNoSave)
{
    const StreetData& street = testing_support::ShippedAssets().street;
    for (const int house : {1, 40}) {
        TempDir dir;
        const auto run = RunProcess({ROLLHOUSE_BINARY, "--house", std::to_string(house), "--headless", "--fast",
                                        "--seconds", "6", "--dump-state", "--list-controls"},
            {"XDG_DATA_HOME=" + dir.Path().string(), "HOME=" + dir.Path().string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::size_t dump = run.out.find('{');
        ASSERT_NE(dump, std::string::npos) << run.out;
        const auto profile = nlohmann::json::parse(run.out.substr(dump))["profile"];
        EXPECT_EQ(profile["HouseLevel"], house);
        const StreetHouse looked = HouseOfStreet(street, house, HouseGeneratorVersion);
        EXPECT_EQ(profile["BuildGroupIndex"], looked.House.Groups.size());
        // The house and its hash, which the browser's look at the same house must show too.
        const auto shown = nlohmann::json::parse(run.out.substr(dump))["house"];
        EXPECT_EQ(shown["number"], house);
        EXPECT_EQ(shown["name"], looked.Name);
        char hash[16];
        std::snprintf(hash, sizeof hash, "%08x", HouseHash(looked));
        EXPECT_EQ(shown["hash"], hash);
        for (const char* control : {"BuildButton", "NextHouseButton", "DailyRewardMenuClose"})
            EXPECT_NE(run.out.find(std::string(control) + " inactive"), std::string::npos) << control << "\n" << run.out;
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "house " << house;
    }
}

class HouseViewWindowTest : public ::testing::Test {
protected:
    void SetUp() override { XVFB_TEST_NEED_DISPLAY(display); }

    testing_support::XvfbDisplay display;
};

TEST_F(HouseViewWindowTest, TheScreenshotOfALookIsOfTheHouse)
{
    TempDir dir;
    const auto shot = dir.Path() / "house.png";
    const auto run = RunProcess({ROLLHOUSE_BINARY, "--house", "3", "--mute", "--seconds", "1.5", "--screenshot",
                                    shot.string()},
        {WindowEnvironment, "XDG_DATA_HOME=" + (dir.Path() / "data").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The middle of the window, between the top bar and the bottom one, is the house, shaded and many-coloured.
    EXPECT_GT(ColoursIn(shot, {100, 200}, {440, 760}).size(), 400u);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data"));
}

// The cottage's last object: the card of the finished house shows the townhouse drawn whole, not the home
// pictogram it had before (one orange on a pale disc: some two hundred colours with their edges).
TEST_F(HouseViewWindowTest, TheCardOfAFinishedHouseShowsTheNextHouseDrawn)
{
    TempDir dir;
    testing_support::WriteFile(dir.Path() / "settings.json",
        R"({"Money": 90000, "Spins": 40, "BuildGroupIndex": 9, "BuildObjectIndex": 10, "Cost": 16200,
            "Step1DiceEnabled": 1, "Step2DiceEnabled": 1, "GoToDiceModeStep": 1, "GoToBuildingModeStep": 1})");
    testing_support::WriteFile(dir.Path() / "play.txt",
        "at 0.5 tap BuildButton\nat 0.6 wait SpinPrizeMenuClose\nat 0.7 tap SpinPrizeMenuClose\n"
        "at 0.8 wait NextHouseButton\nat 1.2 quit\n");
    const auto shot = dir.Path() / "card.png";
    const auto run = RunProcess({ROLLHOUSE_BINARY, "--scene", "1", "--mute", "--seconds", "120", "--data-dir",
                                    dir.Path().string(), "--script", (dir.Path() / "play.txt").string(),
                                    "--screenshot", shot.string()},
        {WindowEnvironment});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The card's picture, 300 reference pixels square a little above the middle of the 540 x 960 window.
    EXPECT_GT(ColoursIn(shot, {200, 365}, {340, 505}).size(), 1000u);
}

} // namespace
