#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/text/Font.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/ui/LabelFit.h"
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

// The window shapes the layout is held to: the smallest, phones, a tall one and two landscape ones.
const glm::ivec2 Sizes[]
    = {platform::Window::MinimumSize, {540, 960}, {1080, 1920}, {1280, 720}, {640, 1400}, {1920, 1080}};

// A player half way through the house, so both views open, with a calendar day to claim.
void WritePlayerHalfWay(const std::filesystem::path& dataDir)
{
    testing_support::WriteFile(dataDir / "settings.json",
        R"({ "Step1DiceEnabled": 1, "Step2DiceEnabled": 1, "GoToDiceModeStep": 1, "GoToBuildingModeStep": 1,
             "Money": 42000, "Spins": 30, "DiceLvl": 45, "BuildGroupIndex": 5, "BuildObjectIndex": 4,
             "Cost": 4360, "EnableHandCalendarButton": 1, "EnableHandGetDailyButton": 1, "RewardDayStreak": 2,
             "LastGetRewardTime": "1/1/2020 9:00:00 AM" })");
}

// The half-way player's main scene in a window of `screen`, past the calendar, which opens at the start with the day
// to claim, over both views.
std::unique_ptr<HeadlessGame> HalfWayPlayerIn(const TempDir& dir, glm::ivec2 screen)
{
    WritePlayerHalfWay(dir.Path());
    auto game = std::make_unique<HeadlessGame>(1, dir.Path());
    game->Engine().SetScreenSize(screen);
    game->Step(0.5);
    EXPECT_TRUE(game->Object("DailyRewardMenu").ActiveInHierarchy()) << SizeName(screen);
    game->Tap("DailyRewardMenuClose");
    game->Step(0.5);
    return game;
}

// Runs `check` on the half-way player's main scene at each window shape, in the building view and then the dice
// view; `where` names the shape and the view.
void InEachSizeAndView(const std::function<void(HeadlessGame&, glm::ivec2 screen, const std::string& where)>& check)
{
    for (const glm::ivec2 screen : Sizes) {
        TempDir dir;
        const std::unique_ptr<HeadlessGame> game = HalfWayPlayerIn(dir, screen);
        for (const char* view : {"building", "dice"}) {
            if (std::string(view) == "dice") {
                game->Tap("DiceViewButton");
                game->Step(1.0);
            }
            check(*game, screen, SizeName(screen) + ", " + view + " view");
        }
    }
}

// The height in window pixels of a capital letter or a digit of `label` as drawn: its fitted size, its rect's
// scale and the window's, and the font's own capital height.
float DrawnCapitalHeight(const platform::Label& label, glm::ivec2 screen)
{
    std::string error;
    const platform::FontLibrary* fonts = platform::FontLibrary::InstalledOrDefault(error);
    EXPECT_NE(fonts, nullptr) << error;
    if (!fonts)
        return 0.0f;
    platform::Font& font = fonts->Text(label.Bold ? platform::FontWeight::Bold : platform::FontWeight::Regular);
    // Measured large, where a rasterised glyph's rounding is a small part of it.
    platform::GlyphAtlas& atlas = font.AtlasFor(200.0f);
    const float capitalPerPixel
        = static_cast<float>(font.Glyph(atlas, font.GlyphIndex(U'H')).Size.y) / static_cast<float>(atlas.PixelSize());
    const auto* node = label.Object().GetComponent<platform::RectNode>();
    return platform::FitLabel(label, font).FontSize * node->LayoutFrame().scale.y * platform::Canvas::ScaleFor(screen)
        * capitalPerPixel;
}

// Every control the player can reach lies inside `area`; the world's drag area, which covers the window, aside.
void ExpectControlsInside(HeadlessGame& game, const platform::Rect& area, const std::string& where)
{
    for (platform::SceneObject* control : platform::NamedControls(game.Scene())) {
        if (!control->ActiveInHierarchy() || control->Name() == "CameraMooverArea")
            continue;
        const platform::Rect rect = control->GetComponent<platform::RectNode>()->CanvasRect();
        EXPECT_GE(rect.x, area.x - 1.0f) << where << control->Name();
        EXPECT_GE(rect.y, area.y - 1.0f) << where << control->Name();
        EXPECT_LE(rect.Max().x, area.Max().x + 1.0f) << where << control->Name();
        EXPECT_LE(rect.Max().y, area.Max().y + 1.0f) << where << control->Name();
    }
}

// No control the player can reach and no text shown lies outside the window, and every text drawn is
// at least 12 window pixels tall: a capital letter of it.
void ExpectInsideAndReadable(HeadlessGame& game, glm::ivec2 screen, const std::string& where)
{
    constexpr float ReadablePx = 12.0f;
    const platform::Rect root = platform::Canvas::RootRectFor(screen);
    ExpectControlsInside(game, root, where);
    for (platform::SceneObject* object : game.Scene().Objects()) {
        const auto* label = object->GetComponent<platform::Label>();
        if (!label || label->Text.empty() || !object->ActiveInHierarchy())
            continue;
        const auto* node = object->GetComponent<platform::RectNode>();
        ASSERT_NE(node, nullptr) << object->Name();
        const platform::Rect rect = node->CanvasRect();
        EXPECT_GE(rect.x, root.x - 1.0f) << where << object->Name();
        EXPECT_LE(rect.Max().x, root.Max().x + 1.0f) << where << object->Name();
        EXPECT_GE(DrawnCapitalHeight(*label, screen), ReadablePx)
            << where << object->Name() << " \"" << label->Text << "\"";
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
    EXPECT_NEAR(
        RectOf(game, "BuildingViewButton").Center().x + RectOf(game, "DiceViewButton").Center().x, 2.0f * middle, 1.0f);
}

// At every window shape from the minimum up, in both views, every control and text is in the window and
// readable.
TEST(WindowLayoutTest, EveryControlIsInTheWindowAndEveryTextReadableFromTheMinimumSizeUp)
{
    InEachSizeAndView([](HeadlessGame& game, glm::ivec2 screen, const std::string& where) {
        ExpectInsideAndReadable(game, screen, where + ": ");
    });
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
            ExpectInsideAndReadable(
                game, screen, "scene " + std::to_string(sceneIndex) + ", " + SizeName(screen) + ": ");
            // The splash's hill runs past both edges, never a blob in the middle of a wide window.
            if (sceneIndex == 0) {
                EXPECT_LT(RectOf(game, "Hill").x, 0.0f) << SizeName(screen);
                EXPECT_GT(RectOf(game, "Hill").Max().x, platform::Canvas::RootRectFor(screen).Max().x)
                    << SizeName(screen);
            }
        }
}

// On a phone with a notch and a home bar, upright or sideways, the bars, the cards and every control keep clear of
// them, moved in by the insets from where they stand without, while the world's drag area still covers the screen;
// when the insets go (a turn of the phone), everything is back where it stands without them.
TEST(WindowLayoutTest, APhonesNotchPushesTheBarsAndCardsInAndLeavesTheWorldToTheEdges)
{
    struct Phone {
        const char* name;
        glm::ivec2 screen;
        platform::ScreenInsets insets;
    };
    const Phone phones[] = {
        {"upright", {412, 915}, {47, 0, 34, 0}},
        {"sideways", {915, 412}, {0, 47, 21, 47}},
    };
    // Each rect that moves, and the edges it keeps to.
    enum class Keeps { Top, TopRight, Bottom };
    const std::pair<const char*, Keeps> moved[] = {{"TopBar", Keeps::Top}, {"LowPanel", Keeps::Bottom},
        {"BuildingPanel", Keeps::Bottom}, {"DicePanel", Keeps::Bottom}, {"SettingsButton", Keeps::TopRight},
        {"CalendarButton", Keeps::TopRight}, {"BuildingViewButton", Keeps::Bottom}, {"DiceViewButton", Keeps::Bottom}};
    for (const Phone& phone : phones) {
        TempDir dir;
        const std::unique_ptr<HeadlessGame> played = HalfWayPlayerIn(dir, phone.screen);
        HeadlessGame& game = *played;
        std::vector<platform::Rect> without;
        for (const auto& [name, keeps] : moved)
            without.push_back(RectOf(game, name));
        game.Engine().SetScreenInsets(phone.insets);
        game.Frame();

        const float scale = platform::Canvas::ScaleFor(phone.screen);
        const platform::Rect root = platform::Canvas::RootRectFor(phone.screen);
        const platform::Rect clear = game.Object("Canvas").GetComponent<platform::Canvas>()->InsetArea();
        const platform::ScreenInsets in = phone.insets;
        for (size_t i = 0; i < std::size(moved); ++i) {
            const auto& [name, keeps] = moved[i];
            const std::string where = std::string(phone.name) + ", " + name;
            const platform::Rect rect = RectOf(game, name);
            // A rect that spans the width narrows by both side insets; one in the middle stays in the middle.
            if (without[i].width >= root.width - 1.0f) {
                EXPECT_NEAR(rect.x, in.left / scale, 0.5f) << where;
                EXPECT_NEAR(rect.Max().x, root.width - in.right / scale, 0.5f) << where;
            } else {
                const float dx = keeps == Keeps::TopRight ? -in.right : (in.left - in.right) * 0.5f;
                EXPECT_NEAR(rect.x, without[i].x + dx / scale, 0.5f) << where;
            }
            if (keeps != Keeps::Bottom) {
                EXPECT_NEAR(rect.y, without[i].y + in.top / scale, 0.5f) << where;
            }
            if (keeps != Keeps::TopRight) {
                EXPECT_NEAR(rect.Max().y, without[i].Max().y - in.bottom / scale, 0.5f) << where;
            }
        }
        for (const char* view : {"building", "dice"}) {
            if (std::string_view(view) == "dice") {
                game.Tap("DiceViewButton");
                game.Step(1.0);
            }
            ExpectControlsInside(game, clear, std::string(phone.name) + ", " + view + " view: ");
        }
        EXPECT_EQ(RectOf(game, "CameraMooverArea"), root) << phone.name;
        // The hand on the dice tab goes with it.
        EXPECT_TRUE(RectOf(game, "DiceViewButton").Contains(RectOf(game, "HandDiceButton").Center())) << phone.name;

        game.Engine().SetScreenInsets({});
        game.Tap("BuildingViewButton");
        game.Step(1.0);
        for (size_t i = 0; i < std::size(moved); ++i)
            EXPECT_EQ(RectOf(game, moved[i].first), without[i]) << phone.name << ", insets gone: " << moved[i].first;
    }
}

// The mini-games' counters and their caption move down by a notch as the main scene's do, and every control keeps
// clear of it.
TEST(WindowLayoutTest, TheMiniGamesKeepTheirControlsAndCaptionClearOfANotch)
{
    const glm::ivec2 screen{412, 915};
    const platform::ScreenInsets notch{47, 0, 34, 0};
    const char* const moved[] = {"ChooseTxt", "MoneyTxtCounter"};
    for (const int sceneIndex : {2, 3}) {
        HeadlessGame game(sceneIndex);
        game.Engine().SetScreenSize(screen);
        game.Step(3.0);
        std::vector<float> tops;
        for (const char* name : moved)
            tops.push_back(RectOf(game, name).y);
        game.Engine().SetScreenInsets(notch);
        game.Frame();
        const std::string where = "scene " + std::to_string(sceneIndex) + ": ";
        ExpectControlsInside(game, game.Object("Canvas").GetComponent<platform::Canvas>()->InsetArea(), where);
        for (size_t i = 0; i < std::size(moved); ++i)
            EXPECT_NEAR(RectOf(game, moved[i]).y, tops[i] + notch.top / platform::Canvas::ScaleFor(screen), 0.5f)
                << where << moved[i];
    }
}

bool Overlap(const platform::Rect& a, const platform::Rect& b)
{
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

int DrawIndex(HeadlessGame& game, std::string_view name)
{
    const auto& canvas = *game.Object("Canvas").GetComponent<platform::Canvas>();
    const std::vector<platform::SceneObject*> order = canvas.DrawOrder();
    const auto found = std::find(order.begin(), order.end(), &game.Object(name));
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// Every card of the main scene, by the name of its dimmed backdrop, with its ribbon (the card's header).
const std::pair<const char*, const char*> Cards[] = {
    {"DailyRewardMenu", "DailyRewardMenuRibbon"},
    {"PrizeTableMenu", "PrizeTableMenuRibbon"},
    {"SettingsMenu", "SettingsMenuRibbon"},
    {"NoCoinsMenu", "NoCoinsMenuRibbon"},
    {"NoRollsMenu", "NoRollsMenuRibbon"},
    {"SpinPrizeMenu", "SpinPrizeMenuRibbon"},
    {"MoneyPrizeMenu", "MoneyPrizeMenuRibbon"},
    {"SheeldPizeMenu", "SheeldPizeMenuRibbon"},
    {"TheasureHunterPrizeMenu", "TheasureHunterPrizeMenuRibbon"},
    {"AttackPrizeMenu", "AttackPrizeMenuRibbon"},
    {"HouseCompleteMenu", "HouseCompleteMenuRibbon"},
};

// The controls that stand in the top bar's layer.
const char* const TopBarControls[] = {"SettingsButton", "CalendarButton"};

// Whatever card is open, the gear and the calendar button lie under it, dimmed with the rest: drawn before it, out of
// a finger's reach, clear of its header; a tap on the gear opens no settings over it. Every text on the card is
// readable, at each window shape.
TEST(WindowLayoutTest, EveryCardLiesOverTheTopBarAndReadsAtEverySize)
{
    for (const glm::ivec2 screen : Sizes) {
        TempDir dir;
        const std::unique_ptr<HeadlessGame> played = HalfWayPlayerIn(dir, screen);
        HeadlessGame& game = *played;
        for (const auto& [card, ribbon] : Cards) {
            const std::string where = SizeName(screen) + ", " + card + ": ";
            game.Object(card).SetActive(true);
            game.Step(0.4); // past the card's pop
            for (const char* control : TopBarControls) {
                EXPECT_FALSE(platform::WouldTakeATap(game.Object(control))) << where << control;
                EXPECT_LT(DrawIndex(game, control), DrawIndex(game, card)) << where << control;
            }
            EXPECT_FALSE(Overlap(RectOf(game, "SettingsButton"), RectOf(game, ribbon))) << where;
            if (std::string_view(card) != "SettingsMenu") {
                game.Tap("SettingsButton");
                game.Step(0.1);
                EXPECT_FALSE(game.Object("SettingsMenu").ActiveInHierarchy()) << where;
            }
            ExpectInsideAndReadable(game, screen, where);
            // The reward's hand follows its card to the middle of any window.
            if (std::string_view(card) == "SpinPrizeMenu") {
                game.Object("GetSpinPrizeHand").SetActive(true);
                game.Frame();
                EXPECT_TRUE(RectOf(game, "SpinPrizeMenuClose").Contains(RectOf(game, "GetSpinPrizeHand").Center()))
                    << where;
                game.Object("GetSpinPrizeHand").SetActive(false);
            }
            game.Object(card).SetActive(false);
        }
    }
}

// The hints' lines cover no control but the one they point at, nor its words: not the build button, the roll button,
// the quest cards or the street counter, in either view, at each window shape.
TEST(WindowLayoutTest, HintLinesCoverNoOtherControl)
{
    // The line's pill, the controls it points at, and the card it shows with.
    struct Line {
        const char* pill;
        std::vector<std::string> pointedAt;
        const char* shownWith;
    };
    const Line lines[] = {
        {"LockedDiceTxtPill", {"DiceViewButton"}, nullptr},
        {"GoToBuildOrDiceTxtCaption", {"DiceViewButton", "BuildingViewButton"}, "NoRollsMenu"},
        {"GoToBuildOrDiceTxtCaption", {"DiceViewButton", "BuildingViewButton"}, "NoCoinsMenu"},
        {"HoldToBuildObjectCaption", {"BuildButton"}, nullptr},
    };
    InEachSizeAndView([&lines](HeadlessGame& game, glm::ivec2, const std::string& view) {
        for (const auto& [line, pointedAt, shownWith] : lines) {
            const std::string where = view + ", " + line + ": ";
            platform::SceneObject& pill = game.Object(line);
            platform::SceneObject& hint = pill.GetNode().Parent()->Object();
            hint.SetActive(true);
            if (shownWith)
                game.Object(shownWith).SetActive(true);
            game.Step(0.4);
            // A hint of the other view's panel does not show in this one.
            if (!pill.ActiveInHierarchy()) {
                hint.SetActive(false);
                if (shownWith)
                    game.Object(shownWith).SetActive(false);
                continue;
            }
            const platform::Rect rect = RectOf(game, line);
            std::vector<std::string> covered;
            for (platform::SceneObject* control : platform::NamedControls(game.Scene()))
                if (control->ActiveInHierarchy() && control->Name() != "CameraMooverArea"
                    && std::find(pointedAt.begin(), pointedAt.end(), control->Name()) == pointedAt.end()
                    && Overlap(rect, control->GetComponent<platform::RectNode>()->CanvasRect()))
                    covered.push_back(control->Name());
            // A line also keeps clear of the "Hold to build!" line, which a player in the tutorial sees with it.
            if (std::string_view(line) != "HoldToBuildObjectCaption") {
                platform::SceneObject& hold = game.Object("HoldToBuildObject");
                hold.SetActive(true);
                game.Frame();
                if (hold.ActiveInHierarchy() && Overlap(rect, RectOf(game, "HoldToBuildObjectCaption")))
                    covered.push_back("HoldToBuildObjectCaption");
                hold.SetActive(false);
            }
            for (const char* card : {"CompasQuestPanel", "BookQuestPanel", "BuildingInfo", "StreetCounter"})
                if (game.Object(card).ActiveInHierarchy() && Overlap(rect, RectOf(game, card)))
                    covered.push_back(card);
            if (shownWith) {
                if (Overlap(rect, RectOf(game, std::string(shownWith) + "Card")))
                    covered.push_back(std::string(shownWith) + "Card");
                game.Object(shownWith).SetActive(false);
            }
            EXPECT_TRUE(covered.empty()) << where << testing::PrintToString(covered);
            hint.SetActive(false);
        }
    });
}

} // namespace
