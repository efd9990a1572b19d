#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/UiQuery.h"
#include "platform/window/Window.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

using testing_support::HeadlessGame;
using testing_support::TempDir;

platform::Rect RectOf(HeadlessGame& game, std::string_view name)
{
    return game.Object(name).GetComponent<platform::RectNode>()->CanvasRect();
}

std::string SizeName(glm::ivec2 size)
{
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// A player half way through the house, so both views open, with a calendar day to claim.
void WritePlayerHalfWay(const std::filesystem::path& dataDir)
{
    testing_support::WriteFile(dataDir / "settings.json",
        R"({ "Step1DiceEnabled": 1, "Step2DiceEnabled": 1, "GoToDiceModeStep": 1, "GoToBuildingModeStep": 1,
             "Money": 42000, "Spins": 30, "DiceLvl": 45, "BuildGroupIndex": 5, "BuildObjectIndex": 4,
             "Cost": 4360, "EnableHandCalendarButton": 1, "EnableHandGetDailyButton": 1, "RewardDayStreak": 2,
             "LastGetRewardTime": "1/1/2020 9:00:00 AM" })");
}

// No control the player can reach and no text shown lies outside the window, and every text drawn is
// at least 12 window pixels tall.
void ExpectInsideAndReadable(HeadlessGame& game, glm::ivec2 screen, const std::string& where)
{
    constexpr float ReadablePx = 12.0f;
    const platform::Rect root = platform::Canvas::RootRectFor(screen);
    const float scale = platform::Canvas::ScaleFor(screen);
    for (platform::SceneObject* control : platform::NamedControls(game.Scene())) {
        if (!control->ActiveInHierarchy())
            continue;
        const platform::Rect rect = control->GetComponent<platform::RectNode>()->CanvasRect();
        EXPECT_GE(rect.x, root.x - 1.0f) << where << control->Name();
        EXPECT_GE(rect.y, root.y - 1.0f) << where << control->Name();
        EXPECT_LE(rect.Max().x, root.Max().x + 1.0f) << where << control->Name();
        EXPECT_LE(rect.Max().y, root.Max().y + 1.0f) << where << control->Name();
    }
    for (platform::SceneObject* object : game.Scene().Objects()) {
        const auto* label = object->GetComponent<platform::Label>();
        if (!label || label->Text.empty() || !object->ActiveInHierarchy())
            continue;
        const auto* node = object->GetComponent<platform::RectNode>();
        ASSERT_NE(node, nullptr) << object->Name();
        const platform::Rect rect = node->CanvasRect();
        EXPECT_GE(rect.x, root.x - 1.0f) << where << object->Name();
        EXPECT_LE(rect.Max().x, root.Max().x + 1.0f) << where << object->Name();
        EXPECT_GE(label->FontSize * node->LayoutFrame().scale.y * scale, ReadablePx) << where << object->Name();
    }
}

// In a landscape window the bars run from edge to edge with the counters in the top corners, while the
// building card, the dice panel and the view tabs keep to the middle.
TEST(WindowLayoutTest, AWideWindowSpreadsTheBarsToItsEdgesAndKeepsThePlayfieldInTheMiddle)
{
    TempDir dir;
    WritePlayerHalfWay(dir.Path());
    HeadlessGame game(1, dir.Path());
    const glm::ivec2 screen{1280, 720};
    game.Engine().SetScreenSize(screen);
    game.Step(0.5);

    const platform::Rect root = platform::Canvas::RootRectFor(screen);
    const float middle = root.Center().x;
    // The portrait column the playfield stands in.
    const float columnMin = middle - platform::Canvas::ReferenceWidth * 0.5f;
    const float columnMax = middle + platform::Canvas::ReferenceWidth * 0.5f;
    ASSERT_GT(root.width, 3000.0f);

    for (const char* bar : {"TopBar", "LowPanel"}) {
        EXPECT_NEAR(RectOf(game, bar).x, 0.0f, 1.0f) << bar;
        EXPECT_NEAR(RectOf(game, bar).width, root.width, 1.0f) << bar;
    }
    EXPECT_NEAR(RectOf(game, "LowPanel").Max().y, root.height, 1.0f);

    // The coins in the top left corner, the spins and the shields in the top right one, out of the column.
    const platform::Rect coins = RectOf(game, "MoneyTxtCounter");
    EXPECT_LT(coins.x, 100.0f);
    EXPECT_LT(coins.Max().x, columnMin);
    const platform::Rect shields = RectOf(game, "Shields");
    EXPECT_GT(shields.Max().x, root.width - 100.0f);
    EXPECT_GT(RectOf(game, "SpinTxtCounter").x, columnMax);
    for (const char* counter : {"MoneyTxtCounter", "SpinTxtCounter", "Shields"})
        EXPECT_LT(RectOf(game, counter).y, 100.0f) << counter;

    EXPECT_NEAR(RectOf(game, "BuildingPanel").Center().x, middle, 1.0f);
    EXPECT_NEAR(RectOf(game, "DicePanel").Center().x, middle, 1.0f);
    EXPECT_NEAR(RectOf(game, "BuildingViewButton").Center().x + RectOf(game, "DiceViewButton").Center().x,
        2.0f * middle, 1.0f);
}

// At every window shape from the minimum up, in both views, every control and text is in the window and
// readable.
TEST(WindowLayoutTest, EveryControlIsInTheWindowAndEveryTextReadableFromTheMinimumSizeUp)
{
    const glm::ivec2 sizes[]
        = {platform::Window::MinimumSize, {540, 960}, {1080, 1920}, {1280, 720}, {640, 1400}, {1920, 1080}};
    for (const glm::ivec2 screen : sizes) {
        TempDir dir;
        WritePlayerHalfWay(dir.Path());
        HeadlessGame game(1, dir.Path());
        game.Engine().SetScreenSize(screen);
        game.Step(0.5);
        // The calendar opens at the start with the day to claim, over both views.
        ASSERT_TRUE(game.Object("DailyRewardMenu").ActiveInHierarchy()) << SizeName(screen);
        game.Tap("DailyRewardMenuClose");
        game.Step(0.5);
        for (const char* view : {"building", "dice"}) {
            if (std::string(view) == "dice") {
                game.Tap("DiceViewButton");
                game.Step(1.0);
            }
            ExpectInsideAndReadable(game, screen, SizeName(screen) + ", " + view + " view: ");
        }
    }
}

// The splash and the two mini-games, at the smallest window and a landscape one.
TEST(WindowLayoutTest, TheOtherScenesKeepEveryControlAndTextInTheWindowAndReadable)
{
    for (const int sceneIndex : {0, 2, 3})
        for (const glm::ivec2 screen : {platform::Window::MinimumSize, glm::ivec2{1280, 720}}) {
            HeadlessGame game(sceneIndex);
            game.Engine().SetScreenSize(screen);
            // Into the mini-games' choice, past their fly-in; the splash, before it moves on.
            game.Step(sceneIndex == 0 ? 0.5 : 3.0);
            ExpectInsideAndReadable(game, screen, "scene " + std::to_string(sceneIndex) + ", " + SizeName(screen) + ": ");
            // The splash's hill runs past both edges, never a blob in the middle of a wide window.
            if (sceneIndex == 0) {
                EXPECT_LT(RectOf(game, "Hill").x, 0.0f) << SizeName(screen);
                EXPECT_GT(RectOf(game, "Hill").Max().x, platform::Canvas::RootRectFor(screen).Max().x)
                    << SizeName(screen);
            }
        }
}

} // namespace
