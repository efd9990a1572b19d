/*
 * Checks how rects resolve into canvas coordinates for a reference canvas of 1080 x 1920, with y
 * growing downwards. The tests boot a small scene through the fixture, read computed rects back
 * and compare them with hand-worked numbers. They cover canvas fitting, then anchors, pivots and
 * scale, then nesting, screen insets and the failure for an image without a rect. Table-driven
 * tests boot a new engine for each window, so `screen` is set before `BootUi`, and rect pointers
 * are used only until `engine.reset()`.
 */
#include "UiFixture.h"

namespace ui_test {
namespace {

// Compares in canvas units with a small tolerance, because scales such as 1000/1920 are not exact
// in floating point. The checks are EXPECTs, so one failure still reports the remaining sides, and
// the trace names the case that called.
void ExpectRect(const platform::Rect& actual, const platform::Rect& expected, const std::string& where)
{
    SCOPED_TRACE(where);
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

class RectNodeTest : public UiFixture {};

TEST_F(RectNodeTest, CanvasFitsTheReferenceInsideWindowsOfAnyAspect)
{
    struct Case {
        glm::ivec2 screen;
        float scale;
        platform::Rect root;
        platform::Rect safe;
    };
    // The scale is the smaller of width/1080 and height/1920, and the root is the window divided
    // by it. For 1000 x 1000 that is 1000/1920, giving a root 1920 wide; the 1080-wide safe area
    // is centred in it, at (1920 - 1080) / 2 = 420. In 1080 x 2400 the spare height is split
    // instead: (2400 - 1920) / 2 = 240.
    const Case cases[] = {
        {{540, 960}, 0.5f, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
        {{1000, 1000}, 1000.0f / 1920.0f, {0, 0, 1920, 1920}, {420, 0, 1080, 1920}},
        {{1080, 2400}, 1.0f, {0, 0, 1080, 2400}, {0, 240, 1080, 1920}},
    };
    for (const Case& c : cases) {
        screen = c.screen;
        BootUi([](platform::Scene&, platform::SceneObject&) {});
        const std::string where = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
        EXPECT_NEAR(canvas->Scale(), c.scale, 1e-6f) << where;
        ExpectRect(canvas->RootRect(), c.root, where);
        ExpectRect(canvas->SafeArea(), c.safe, where);
        // Converting to the window and back must return the same point, whatever the scale.
        const glm::vec2 window = canvas->CanvasToWindow({300, 700});
        EXPECT_NEAR(canvas->WindowToCanvas(window).x, 300, 1e-3f) << where;
        EXPECT_NEAR(canvas->WindowToCanvas(window).y, 700, 1e-3f) << where;
        engine.reset();
    }
}

TEST_F(RectNodeTest, AnchorsPivotsStretchAndScalePlaceTheRectInAnyWindow)
{
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, size, offset, scale;
        platform::Rect portrait; // 540 x 960: canvas 1080 x 1920
        platform::Rect square;   // 1000 x 1000: canvas 1920 x 1920
    };
    // The pivot point lands on the anchor plus the offset. In the first portrait case x = 540 + 10
    // - 100 = 450 and y = 960 + 20 - 50 = 930. Where the anchors differ, the size is added to the
    // span between them: 1080 - 40 = 1040. Scale leaves the pivot in place, so a corner pivot
    // keeps its origin at 540, 960 while a centred one moves it to 540 - 25 = 515.
    const Case cases[] = {
        {"centred, offset", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {10, 20}, {1, 1}, {450, 930, 200, 100},
            {870, 930, 200, 100}},
        {"top left corner", {0, 0}, {0, 0}, {0, 0}, {300, 150}, {40, 60}, {1, 1}, {40, 60, 300, 150},
            {40, 60, 300, 150}},
        {"bottom right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-20, -30}, {1, 1}, {960, 1840, 100, 50},
            {1800, 1840, 100, 50}},
        {"stretched with inset", {0, 0}, {1, 1}, {.5f, .5f}, {-40, -40}, {0, 0}, {1, 1}, {20, 20, 1040, 1880},
            {20, 20, 1880, 1880}},
        {"bottom bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 200}, {0, 0}, {1, 1}, {0, 1720, 1080, 200}, {0, 1720, 1920, 200}},
        {"scaled about a corner pivot", {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {0, 0}, {2, 2},
            {540, 960, 200, 200}, {960, 960, 200, 200}},
        {"scaled about its centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 100}, {0, 0}, {.5f, .5f},
            {515, 935, 50, 50}, {935, 935, 50, 50}},
    };
    for (const glm::ivec2 window : {glm::ivec2{540, 960}, glm::ivec2{1000, 1000}}) {
        screen = window;
        std::vector<platform::RectNode*> rects;
        BootUi([&](platform::Scene& s, platform::SceneObject& root) {
            for (const Case& c : cases) {
                // Place puts the pivot and both anchors at one point, so the case's own values
                // have to be written after it.
                auto& rect = Place(s, c.name, root, {0, 0}, c.size, c.offset);
                rect.AnchorMin = c.anchorMin;
                rect.AnchorMax = c.anchorMax;
                rect.Pivot = c.pivot;
                rect.GetNode().SetLocalScale({c.scale.x, c.scale.y, 1});
                // Pushed in table order, so that index i below matches a rect to its case.
                rects.push_back(&rect);
            }
        });
        for (size_t i = 0; i < std::size(cases); ++i)
            ExpectRect(rects[i]->CanvasRect(), window.x == 540 ? cases[i].portrait : cases[i].square,
                std::string(cases[i].name) + " in " + std::to_string(window.x) + "x" + std::to_string(window.y));
        engine.reset();
    }
}

TEST_F(RectNodeTest, ChildrenLayOutInsideTheirParentAndShareItsScale)
{
    platform::RectNode* panel = nullptr;
    platform::RectNode* corner = nullptr;
    platform::RectNode* fill = nullptr;
    platform::RectNode* grandchild = nullptr;
    BootUi([&](platform::Scene& s, platform::SceneObject& root) {
        panel = &Place(s, "Panel", root, {.5f, .5f}, {400, 400});
        // An object with no RectNode only groups: its children lay out in the panel.
        platform::SceneObject& group = s.CreateObject("Group", &panel->Object());
        corner = &Place(s, "Corner", group, {0, 0}, {100, 100}, {20, 20});
        fill = &Place(s, "Fill", panel->Object(), {0, 0}, {0, 0});
        fill->Stretch(10);
        // Anchor and pivot are both the fill's bottom right corner: x = 350 + 380 - 40 = 690, y =
        // 770 + 380 - 40 = 1110.
        grandchild = &Place(s, "Dot", fill->Object(), {1, 1}, {40, 40});
    });
    ExpectRect(panel->CanvasRect(), {340, 760, 400, 400}, "panel");
    ExpectRect(corner->CanvasRect(), {360, 780, 100, 100}, "corner");
    ExpectRect(fill->CanvasRect(), {350, 770, 380, 380}, "fill");
    ExpectRect(grandchild->CanvasRect(), {690, 1110, 40, 40}, "dot");

    // A pop animation scales the panel about its centre, and everything in it with it.
    panel->GetNode().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panel->CanvasRect(), {440, 860, 200, 200}, "scaled panel");
    ExpectRect(corner->CanvasRect(), {450, 870, 50, 50}, "corner in scaled panel");
    // The dot's corner was 150 from the panel's centre on both axes; half of that is 75, giving
    // 540 + 75 = 615 and 960 + 75 = 1035. No frame runs between the scale change and these reads.
    ExpectRect(grandchild->CanvasRect(), {615, 1035, 20, 20}, "dot in scaled panel");

    // Moving the node moves the rect.
    panel->GetNode().SetLocalPosition({100, -200, 0});
    ExpectRect(panel->CanvasRect(), {540, 660, 200, 200}, "moved panel");
    // The left and top edges belong to the rect, the right edge does not: x runs from 540 up to
    // but excluding 740.
    EXPECT_TRUE(panel->Contains({540, 660}));
    EXPECT_FALSE(panel->Contains({740, 660}));
}

// A phone's notch and home bar push the rects kept clear of them in by their insets, and only those: the backdrop
// under them still covers every edge, a rect already clear is not pushed twice, and without insets nothing moves.
TEST_F(RectNodeTest, RectsClearOfInsetsMoveInByTheInsetsAndNothingElseMoves)
{
    struct Case {
        const char* name;
        glm::ivec2 screen;
        platform::ScreenInsets insets; // screen coordinates
        platform::Rect topBar, bottomBar, guard;
    };
    // 540 x 960 draws half a reference pixel a screen pixel; 960 x 540, 0.28125.
    constexpr float L = 47.0f / 0.28125f;
    constexpr float B = 21.0f / 0.28125f;
    constexpr float Wide = 960.0f / 0.28125f;
    // Insets are divided by the scale. At 540 x 960, 47 at the top becomes 94 and 34 at the bottom
    // becomes 68, so the top bar keeps 1920 - 94 - 68 = 1758 and the bottom bar rises to 1720 - 68
    // = 1652. In the last case 1200 from each end exceeds the height of 1920: the area collapses
    // to zero height at y = 1200, and the bottom bar ends there while the guard starts there.
    const Case cases[] = {
        {"no insets", {540, 960}, {}, {0, 0, 1080, 1920}, {0, 1720, 1080, 200}, {0, 0, 1080, 100}},
        {"notch and home bar", {540, 960}, {47, 0, 34, 0}, {0, 94, 1080, 1758}, {0, 1652, 1080, 200},
            {0, 94, 1080, 100}},
        {"sideways, notch at the left", {960, 540}, {0, 47, 21, 47}, {L, 0, Wide - 2 * L, 1920 - B},
            {L, 1720 - B, Wide - 2 * L, 200}, {L, 0, Wide - 2 * L, 100}},
        {"insets past the window", {540, 960}, {600, 0, 600, 0}, {0, 1200, 1080, 0}, {0, 1000, 1080, 200},
            {0, 1200, 1080, 100}},
    };
    for (const Case& c : cases) {
        screen = c.screen;
        platform::RectNode* top = nullptr;
        platform::RectNode* bottom = nullptr;
        platform::RectNode* backdrop = nullptr;
        platform::RectNode* guard = nullptr;
        platform::RectNode* inTop = nullptr;
        BootUi([&](platform::Scene& s, platform::SceneObject& root) {
            top = &Place(s, "TopBar", root, {0, 0}, {0, 0});
            top->Stretch();
            top->ClearOfInsets = true;
            bottom = &Place(s, "BottomBar", root, {.5f, 1}, {0, 200});
            bottom->AnchorMin = {0, 1};
            bottom->AnchorMax = {1, 1};
            bottom->ClearOfInsets = true;
            backdrop = &Place(s, "Backdrop", root, {0, 0}, {0, 0});
            backdrop->Stretch();
            // Its parent ignores the insets, so the guard has to move in by itself.
            guard = &Place(s, "Guard", backdrop->Object(), {.5f, 0}, {0, 100});
            guard->AnchorMin = {0, 0};
            guard->AnchorMax = {1, 0};
            guard->ClearOfInsets = true;
            // Its parent is already clear, so only the offset applies: with the notch, y = 94 + 30
            // = 124, not 94 more.
            inTop = &Place(s, "Coins", top->Object(), {0, 0}, {300, 100}, {20, 30});
            inTop->ClearOfInsets = true;
        });
        // Set after the boot frame, with no further frame before the reads, so the rects must
        // follow the insets at once.
        engine->SetScreenInsets(c.insets);
        ExpectRect(canvas->InsetArea(), top->CanvasRect(), std::string(c.name) + ": inset area");
        ExpectRect(top->CanvasRect(), c.topBar, std::string(c.name) + ": top bar");
        ExpectRect(bottom->CanvasRect(), c.bottomBar, std::string(c.name) + ": bottom bar");
        ExpectRect(guard->CanvasRect(), c.guard, std::string(c.name) + ": guard");
        ExpectRect(backdrop->CanvasRect(), canvas->RootRect(), std::string(c.name) + ": backdrop");
        ExpectRect(inTop->CanvasRect(), {c.topBar.x + 20, c.topBar.y + 30, 300, 100}, std::string(c.name) + ": coins");
        engine.reset();
    }
}

TEST_F(RectNodeTest, GraphicWithoutRectNodeStopsWithASentenceNamingTheObject)
{
    // This style re-runs the test in a fresh child process instead of continuing from a plain
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            BootUi([](platform::Scene& s, platform::SceneObject& root) {
                // The process may stop during the boot frame or at the tap; the check needs only
                // the death and its message.
                s.CreateObject("Loose", &root).AddComponent<platform::Image>();
            });
            Tap({540, 960});
        },
        "Image on 'Loose' has no RectNode");
}

} // namespace
} // namespace ui_test
