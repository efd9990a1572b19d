#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/Process.h"
#include "support/TempDir.h"
#include "support/XvfbDisplay.h"

// The game as a player meets it: in a real window under Xvfb, the sanitizers' build, every picture, mesh
// and text drawn by the GPU. The headless game draws nothing, so only runs like these find a picture that
// is asked for after its pixels were let go, or before they were made.
namespace {

using Json = nlohmann::json;
using testing_support::TempDir;

// The X and GL drivers keep memory to the end of the process, which the leak checker must not count.
const std::vector<std::string> WindowEnvironment = {"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"};

struct Played {
    testing_support::ProcessResult run;
    Json profile;
};

// Plays `script` in the window from `save`, starting in `scene`; the script ends the run with its quit, and
// --seconds only bounds a run whose waits never end.
Played PlayInTheWindow(const std::string& save, const std::string& script, int scene)
{
    TempDir dir;
    testing_support::WriteFile(dir.Path() / "settings.json", save);
    testing_support::WriteFile(dir.Path() / "play.txt", script);
    Played played;
    testing_support::Process game({ROLLHOUSE_BINARY, "--scene", std::to_string(scene), "--mute", "--seconds", "400",
                                      "--data-dir", dir.Path().string(), "--script", (dir.Path() / "play.txt").string(),
                                      "--dump-state"},
        WindowEnvironment);
    played.run = game.Wait(600);
    const std::size_t dump = played.run.out.find('{');
    if (dump != std::string::npos)
        played.profile = Json::parse(played.run.out.substr(dump), nullptr, false).value("profile", Json::object());
    return played;
}

class WindowedPlayTest : public ::testing::Test {
protected:
    void SetUp() override { XVFB_TEST_NEED_DISPLAY(display); }

    testing_support::XvfbDisplay display;
};

// The end of the cottage: its last object, the finished group's card, the house-complete card, the ride
// down the street and the townhouse's first build. The ride's arrival shows the next house's group
// pictures, which once were shown before they were drawn.
TEST_F(WindowedPlayTest, AHouseEndsAndTheNextBeginsInTheWindow)
{
    const Played played = PlayInTheWindow(
        R"({"Money": 3000000, "Spins": 50, "HouseLevel": 0, "BuildGroupIndex": 9, "BuildObjectIndex": 10,
            "Step1DiceEnabled": 1, "Step2DiceEnabled": 1, "DiceLvl": 30})",
        "at 0.5 wait BuildButton\n"
        "at 0.5 tap BuildButton          # the cottage's last object\n"
        "at 0.6 wait SpinPrizeMenuClose  # the finished group's spins\n"
        "at 0.6 tap SpinPrizeMenuClose\n"
        "at 0.7 wait NextHouseButton     # the house-complete card\n"
        "at 0.7 tap NextHouseButton      # the ride to the next plot\n"
        "at 0.8 wait BuildButton\n"
        "at 0.8 tap BuildButton          # the townhouse's first object\n"
        "at 1.5 quit\n",
        1);
    ASSERT_EQ(played.run.exitCode, 0) << played.run.err;
    EXPECT_EQ(played.profile.value("HouseLevel", -1), 1) << played.run.out;
    EXPECT_EQ(played.profile.value("BuildGroupIndex", -1), 0);
    EXPECT_EQ(played.profile.value("BuildObjectIndex", -1), 1);
}

// The other ways back to a picture drawn before: the main scene built again after a treasure hunt, the
// prize table's faces through two resizes, the calendar's faces and a day claimed, the building view of the
// third house with the finished ones along the street, the house turned, and a build.
TEST_F(WindowedPlayTest, AMiniGameTheMenusAndResizesDrawCleanlyInTheWindow)
{
    const Played played = PlayInTheWindow(
        R"({"Money": 3000000, "Spins": 50, "HouseLevel": 2, "BuildGroupIndex": 3, "BuildObjectIndex": 2,
            "Step1DiceEnabled": 1, "Step2DiceEnabled": 1, "DiceLvl": 50, "THLevel": 3})",
        "at 0.5 wait Aim1\n"
        "at 0.5 tap Aim1\n"
        "at 1 wait DiceViewButton\n"
        "at 1 tap DiceViewButton\n"
        "at 1.1 wait PrizeTableButton\n"
        "at 1.1 tap PrizeTableButton\n"
        "at 1.2 wait PrizeTableMenuClose\n"
        "at 1.2 resize 1280x720\n"
        "at 2 resize 360x640\n"
        "at 2.8 wait PrizeTableMenuClose\n"
        "at 2.8 tap PrizeTableMenuClose\n"
        "at 3 wait CalendarButton\n"
        "at 3 tap CalendarButton\n"
        "at 3.1 wait RewardButton0\n"
        "at 3.1 tap RewardButton0\n"
        "at 3.2 wait SpinPrizeMenuClose   # the day's spins\n"
        "at 3.2 tap SpinPrizeMenuClose\n"
        "at 3.3 resize 540x960\n"
        "at 3.4 wait BuildingViewButton\n"
        "at 3.4 tap BuildingViewButton\n"
        "at 3.5 wait CameraMooverArea\n"
        "at 3.5 drag CameraMooverArea -400 0\n"
        "at 4.5 wait BuildButton\n"
        "at 4.5 tap BuildButton\n"
        "at 5.5 quit\n",
        2);
    ASSERT_EQ(played.run.exitCode, 0) << played.run.err;
    EXPECT_EQ(played.profile.value("THLevel", -1), 4) << "the treasure hunt was played\n" << played.run.out;
    EXPECT_EQ(played.profile.value("RewardDayStreak", -1), 1) << "the calendar's first day was claimed";
    EXPECT_EQ(played.profile.value("BuildObjectIndex", -1), 3) << "the build after it all";
}

} // namespace
