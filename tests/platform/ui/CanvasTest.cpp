#include "UiFixture.h"

#include "platform/ui/UiQuery.h"

namespace ui_test {
namespace {

using Kind = platform::PointerEvent::Kind;

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, TheTopmostTargetUnderThePointerGetsTheTap)
{
    platform::Button* back = nullptr;
    platform::Button* front = nullptr;
    BootUi([&](platform::Scene& s, platform::SceneObject& root) {
        back = &MakeButton(s, "Back", root, {.5f, .5f}, {400, 400});
        // A child of the earlier sibling still draws before the later sibling.
        Place(s, "BackBadge", back->Object(), {1, 1}, {100, 100}).Object().AddComponent<platform::Image>();
        front = &MakeButton(s, "Front", root, {.5f, .5f}, {200, 200}, {200, 200});
        // A label over the front button lets pointers through; a raycast label inside it passes the
        // press up to the button.
        Place(s, "Caption", root, {.5f, .5f}, {600, 100}).Object().AddComponent<platform::Label>();
        auto& count = Place(s, "Count", front->Object(), {.5f, .5f}, {50, 50}).Object().AddComponent<platform::Label>();
        count.RaycastTarget = true;
    });

    Tap({700, 1100}); // where the front button and the back button's badge overlap
    Tap({540, 960});  // under the caption, on the back button only
    Tap({740, 1160}); // on the count label inside the front button
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back", "Front"}));

    clicks.clear();
    front->Object().SetActive(false);
    Tap({700, 1100});
    Tap({900, 300}); // on nothing
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back"}));
}

TEST_F(CanvasTest, AFullScreenBlockerSwallowsTapsEvenScriptedOnes)
{
    platform::SceneObject* blocker = nullptr;
    BootUi([&](platform::Scene& s, platform::SceneObject& root) {
        MakeButton(s, "Roll", root, {.5f, 1}, {300, 120}, {0, -100});
        auto& rect = Place(s, "Blocker", root, {0, 0}, {0, 0});
        rect.Stretch();
        rect.Object().AddComponent<platform::Image>().SetColour({0, 0, 0, 0});
        blocker = &rect.Object();
    });
    platform::SceneObject& roll = *platform::FindControl(scene(), "Roll");

    platform::QueueTap(*engine, roll);
    Frames(1);
    Tap(platform::RequireRectNode(roll, "test").CanvasRect().Center());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(canvas->PressCount(), 0);

    blocker->SetActive(false);
    platform::QueueTap(*engine, roll);
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Roll"}));

    // A blocker image that stops taking pointers lets them through too.
    blocker->SetActive(true);
    blocker->GetComponent<platform::Image>()->RaycastTarget = false;
    platform::QueueTap(*engine, roll);
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Roll", "Roll"}));
}

TEST_F(CanvasTest, TwoFingersPressTwoButtonsAtOnceAndEachReleaseIsItsOwn)
{
    platform::Button* left = nullptr;
    platform::Button* right = nullptr;
    BootUi([&](platform::Scene& s, platform::SceneObject& root) {
        left = &MakeButton(s, "Left", root, {.25f, .5f}, {200, 200});
        right = &MakeButton(s, "Right", root, {.75f, .5f}, {200, 200});
    });
    const glm::vec2 leftCentre{270, 960};
    const glm::vec2 rightCentre{810, 960};

    Down(leftCentre, 1);
    Down(rightCentre, 2);
    Frames(1);
    EXPECT_TRUE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    EXPECT_EQ(canvas->PressCount(), 2);

    // Finger 2 lifts over the left button: no click, since it pressed the right one.
    Up(leftCentre, 2);
    Frames(1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(right->IsPressed());
    EXPECT_TRUE(left->IsPressed());

    // The mouse is a pointer of its own and does not disturb finger 1.
    Tap(rightCentre, 0);
    Up(leftCentre, 1);
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));

    // A second down of one pointer without its up ends the first press; the last press is the one that counts.
    Down(leftCentre, 3);
    Down(rightCentre, 3);
    Up(rightCentre, 3);
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left", "Right"}));
    EXPECT_FALSE(left->IsPressed());
}

TEST_F(CanvasTest, ADragReportsTheCurrentPositionToThePressTargetOnly)
{
    PointerProbe* pad = nullptr;
    screen = {1000, 1000}; // canvas 1920 x 1920
    BootUi([&](platform::Scene& s, platform::SceneObject& root) {
        auto& rect = Place(s, "Pad", root, {.5f, .5f}, {200, 200});
        rect.Object().AddComponent<platform::Image>();
        pad = &rect.Object().AddComponent<PointerProbe>();
        MakeButton(s, "Neighbour", root, {.5f, .5f}, {200, 200}, {300, 0});
    });

    platform::QueueDrag(*engine, *platform::FindControl(scene(), "Pad"), {300, -40}, 7, 4);
    Frames(1);

    ASSERT_EQ(pad->calls.size(), 6u);
    EXPECT_EQ(pad->calls.front().kind, "down");
    EXPECT_EQ(pad->calls.back().kind, "up");
    const glm::vec2 start{960, 960};
    const glm::vec2 expected[] = {{1035, 950}, {1110, 940}, {1185, 930}, {1260, 920}};
    for (int i = 0; i < 4; ++i) {
        const platform::PointerData& data = pad->calls[static_cast<size_t>(i) + 1].data;
        SCOPED_TRACE(i);
        EXPECT_EQ(pad->calls[static_cast<size_t>(i) + 1].kind, "drag");
        EXPECT_EQ(data.pointerId, 7);
        EXPECT_NEAR(data.position.x, expected[i].x, 0.05f);
        EXPECT_NEAR(data.position.y, expected[i].y, 0.05f);
        EXPECT_NEAR(data.pressPosition.x, start.x, 0.05f);
        EXPECT_NEAR(data.delta.x, 75, 0.05f);
        EXPECT_NEAR(data.delta.y, -10, 0.05f);
    }
    // Still over the pad after the first step, off it after the second, over the neighbour button after the last.
    EXPECT_TRUE(pad->calls[1].data.overPressTarget);
    EXPECT_FALSE(pad->calls[2].data.overPressTarget);
    EXPECT_FALSE(pad->calls[4].data.overPressTarget);
    EXPECT_FALSE(pad->calls.back().data.overPressTarget);
    EXPECT_TRUE(clicks.empty());

    // Moves of a pointer that pressed nothing reach nobody.
    pad->calls.clear();
    Down({100, 100}, 4);
    Move({960, 960}, 4);
    Up({960, 960}, 4);
    Frames(1);
    EXPECT_TRUE(pad->calls.empty());
}

TEST_F(CanvasTest, APressOutlivesNoControlThatIsRemovedOrHidden)
{
    platform::Button* remove = nullptr;
    platform::Button* hide = nullptr;
    BootUi([&](platform::Scene& s, platform::SceneObject& root) {
        remove = &MakeButton(s, "Remove", root, {.25f, .5f}, {200, 200});
        hide = &MakeButton(s, "Hide", root, {.75f, .5f}, {200, 200});
    });
    Down({270, 960}, 1);
    Down({810, 960}, 2);
    Frames(1);
    scene().Destroy(remove->Object());
    hide->Object().SetActive(false);
    Frames(1);
    EXPECT_FALSE(hide->IsPressed());
    EXPECT_EQ(canvas->PressCount(), 0);
    hide->Object().SetActive(true);
    Move({260, 950}, 1);
    Up({270, 960}, 1);
    Up({810, 960}, 2);
    Frames(1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(canvas->PressCount(), 0);
}

TEST_F(CanvasTest, AClickThatHidesItsPanelStopsTheFramesLaterTapsOnIt)
{
    platform::SceneObject* panel = nullptr;
    BootUi([&](platform::Scene& s, platform::SceneObject& root) {
        panel = &Place(s, "Panel", root, {.5f, .5f}, {800, 400}).Object();
        auto& close = MakeButton(s, "Close", *panel, {.25f, .5f}, {200, 200});
        close.OnClick = [&] {
            clicks.push_back("Close");
            panel->SetActive(false);
        };
        MakeButton(s, "Buy", *panel, {.75f, .5f}, {200, 200});
    });
    // A quick double tap: the second lands on a control the first has just hidden.
    Down({340, 960});
    Up({340, 960});
    Down({740, 960});
    Up({740, 960});
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close"}));
}

TEST_F(CanvasTest, ADisabledCanvasRoutesNothingAndReleasesWhatItHeld)
{
    platform::Button* button = nullptr;
    BootUi([&](platform::Scene& s, platform::SceneObject& root) {
        button = &MakeButton(s, "Play", root, {.5f, .5f}, {200, 200});
    });
    Down({540, 960});
    Frames(1);
    ASSERT_TRUE(button->IsPressed());

    canvas->SetEnabled(false);
    EXPECT_FALSE(button->IsPressed());
    Up({540, 960});
    Tap({540, 960});
    EXPECT_TRUE(clicks.empty());

    canvas->SetEnabled(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
}

} // namespace
} // namespace ui_test
