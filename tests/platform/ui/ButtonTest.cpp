#include "UiFixture.h"

namespace ui_test {
namespace {

class ButtonTest : public UiFixture {
protected:
    platform::Button* button = nullptr;
    PointerProbe* panel = nullptr; // a drag area behind the button
    const glm::vec2 centre{540, 960};

    void SetUp() override
    {
        BootUi([&](platform::Scene& s, platform::SceneObject& root) {
            auto& area = Place(s, "Panel", root, {.5f, .5f}, {600, 600});
            area.Object().AddComponent<platform::Image>();
            panel = &area.Object().AddComponent<PointerProbe>();
            button = &MakeButton(s, "Build", area.Object(), {.5f, .5f}, {200, 100});
            button->NormalColour = {0.2f, 0.6f, 1.0f, 1.0f};
            button->PressedColour = {0.1f, 0.3f, 0.5f, 1.0f};
            button->DisabledColour = {0.5f, 0.5f, 0.5f, 0.5f};
        });
    }
    glm::vec4 Tint() const { return button->TargetImage->Colour(); }
};

TEST_F(ButtonTest, TapsOnAButtonThatCannotTakeThemDoNothing)
{
    struct Case {
        const char* name;
        std::function<void(platform::Button&)> off;
        std::function<void(platform::Button&)> on;
        bool panelGetsThePress; // a disabled component is no handler, so the press goes to the one behind
    };
    const Case cases[] = {
        {"not interactable", [](platform::Button& b) { b.SetInteractable(false); },
            [](platform::Button& b) { b.SetInteractable(true); }, false},
        {"component disabled", [](platform::Button& b) { b.SetEnabled(false); },
            [](platform::Button& b) { b.SetEnabled(true); }, true},
        {"object inactive", [](platform::Button& b) { b.Object().SetActive(false); },
            [](platform::Button& b) { b.Object().SetActive(true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->calls.clear();
        c.off(*button);
        Tap(centre);
        EXPECT_TRUE(clicks.empty());
        EXPECT_EQ(panel->calls.size(), c.panelGetsThePress ? 2u : 0u);
        c.on(*button);
        Tap(centre);
        EXPECT_EQ(clicks, (std::vector<std::string>{"Build"}));
        clicks.clear();
    }
}

TEST_F(ButtonTest, OnlyAReleaseOverTheButtonIsAClick)
{
    // Pressed, dragged off and released outside: no click.
    Down(centre);
    Move({540, 1200});
    Up({540, 1200});
    Frames(1);
    EXPECT_TRUE(clicks.empty());

    // Dragged off and back before the release: a click.
    Down(centre);
    Move({540, 1200});
    Move({560, 970});
    Up({560, 970});
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Build"}));

    // Released over the same spot after a popup covered it: the popup has the pointer, no click.
    Down(centre);
    Frames(1);
    scene().CreateObject("Popup", &canvas->Object()).AddComponent<platform::RectNode>().Stretch();
    scene().Find("Popup")->AddComponent<platform::Image>();
    Up(centre);
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Build"}));
}

TEST_F(ButtonTest, TheTintFollowsPressedAndDisabled)
{
    EXPECT_EQ(Tint(), button->NormalColour);
    Down(centre, 3);
    Frames(1);
    EXPECT_EQ(Tint(), button->PressedColour);
    Move({540, 1300}, 3); // still held, though not over it
    Frames(1);
    EXPECT_EQ(Tint(), button->PressedColour);
    Up({540, 1300}, 3);
    Frames(1);
    EXPECT_EQ(Tint(), button->NormalColour);

    button->SetInteractable(false);
    EXPECT_EQ(Tint(), button->DisabledColour);
    Down(centre);
    Frames(1);
    EXPECT_EQ(Tint(), button->DisabledColour);
    Up(centre);
    button->SetInteractable(true);
    Frames(1);
    EXPECT_EQ(Tint(), button->NormalColour);

    // Becoming non-interactable while held drops the press: a later release is no click.
    Down(centre);
    Frames(1);
    button->SetInteractable(false);
    button->SetInteractable(true);
    EXPECT_EQ(Tint(), button->NormalColour);
    Up(centre);
    Frames(1);
    EXPECT_TRUE(clicks.empty());
}

} // namespace
} // namespace ui_test
