/*
 * Checks how controls are looked up by name and how their window points are found, which is what
 * lets a script press a button without knowing the layout. The first test builds a shop, turns a
 * button into a window pixel and sends both raw and scripted presses there. The second checks
 * which objects count as controls. Both look things up only after BootUi has run its first frame.
 */
#include "UiFixture.h"

#include "platform/ui/UiQuery.h"

namespace ui_test {
namespace {

class UiQueryTest : public UiFixture {};

// In the 540 x 960 window the scaled shop covers x 650 to 1050 and y 80 to 640. BuyButton's pivot
// lands at (650 + 0.8 * 20, 640 - 0.8 * 20) = (666, 624) and its size shrinks to 160 x 72, so its
// centre is (746, 588), or window pixel (373, 294).
TEST_F(UiQueryTest, AControlFoundByNameIsTappedAtItsCentreInAnyWindow)
{
    for (const glm::ivec2 window : {glm::ivec2{540, 960}, glm::ivec2{1000, 1000}, glm::ivec2{1080, 2400}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        screen = window;
        // `clicks` belongs to the fixture and outlives the engine, so without this the second
        // window would also count the first one's clicks.
        clicks.clear();
        BootUi([&](platform::Scene& s, platform::SceneObject& root) {
            auto& shop = Place(s, "ShopPanel", root, {1, 0}, {500, 700}, {-30, 80});
            shop.GetNode().SetLocalScale({0.8f, 0.8f, 1});
            MakeButton(s, "BuyButton", shop.Object(), {0, 1}, {200, 90}, {20, -20});
            MakeButton(s, "CloseButton", shop.Object(), {1, 0}, {80, 80});
        });
        platform::SceneObject* buy = platform::FindControl(scene(), "BuyButton");
        ASSERT_NE(buy, nullptr);
        const glm::vec2 centre = platform::RequireRectNode(*buy, "test").CanvasRect().Center();
        const glm::vec2 point = platform::WindowPointOf(*buy);
        EXPECT_NEAR(point.x, centre.x * canvas->Scale(), 1e-3f);
        EXPECT_NEAR(point.y, centre.y * canvas->Scale(), 1e-3f);

        // A finger at that window pixel and the scripted tap both reach the button.
        engine->QueuePointerEvent({platform::PointerEvent::Kind::Down, 5, point});
        engine->QueuePointerEvent({platform::PointerEvent::Kind::Up, 5, point});
        platform::QueueTap(*engine, *buy);
        // The press and the release must carry the same pointer id, here 2, to count as one
        // finger's click.
        platform::QueuePress(*engine, *platform::FindControl(scene(), "CloseButton"), 2);
        platform::QueueRelease(*engine, *platform::FindControl(scene(), "CloseButton"), 2);
        Frames(1);
        // One frame delivers the whole queue, in the order it was filled: raw tap, scripted tap,
        // then the close button.
        EXPECT_EQ(clicks, (std::vector<std::string>{"BuyButton", "BuyButton", "CloseButton"}));
        engine.reset();
    }
}

TEST_F(UiQueryTest, NamedControlsAreTheObjectsThatTakePressesActiveOrNot)
{
    BootUi([&](platform::Scene& s, platform::SceneObject& root) {
        MakeButton(s, "PlayButton", root, {.5f, .5f}, {200, 100});
        Place(s, "Title", root, {.5f, 0}, {800, 200}).Object().AddComponent<platform::Label>();
        auto& pad = Place(s, "AimPad", root, {.5f, 1}, {600, 400});
        // The pad has neither a Button nor an Image; being a PointerHandler is enough to be
        // listed, while the Title's Label is not.
        pad.Object().AddComponent<PointerProbe>();
        auto& hidden = MakeButton(s, "SettingsButton", root, {1, 0}, {100, 100});
        hidden.Object().SetActive(false);
        auto& gone = MakeButton(s, "OldButton", root, {0, 0}, {100, 100});
        // Destroyed while the scene is still being built, so it must be gone from the lookup after
        // the first frame.
        s.Destroy(gone.Object());
    });
    std::vector<std::string> names;
    for (platform::SceneObject* control : platform::NamedControls(scene()))
        names.push_back(control->Name() + (control->ActiveInHierarchy() ? "" : " (inactive)"));
    EXPECT_EQ(names, (std::vector<std::string>{"PlayButton", "AimPad", "SettingsButton (inactive)"}));
    EXPECT_EQ(platform::FindControl(scene(), "SettingsButton")->Name(), "SettingsButton");
    EXPECT_EQ(platform::FindControl(scene(), "OldButton"), nullptr);
    EXPECT_EQ(platform::FindControl(scene(), "Nothing"), nullptr);
}

} // namespace
} // namespace ui_test
