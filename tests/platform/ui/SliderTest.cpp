#include "UiFixture.h"

#include "platform/ui/Slider.h"

namespace ui_test {
namespace {

class SliderTest : public UiFixture {};

TEST_F(SliderTest, TheValueStaysInTheRangeAndTheBarFillsToIt)
{
    platform::Slider* slider = nullptr;
    platform::RectNode* fill = nullptr;
    BootUi([&](platform::Scene& s, platform::SceneObject& root) {
        auto& bar = Place(s, "QuestBar", root, {.5f, .5f}, {800, 40});
        slider = &bar.Object().AddComponent<platform::Slider>();
        slider->Background = &bar.Object().AddComponent<platform::Image>();
        fill = &Place(s, "Fill", bar.Object(), {0, 0}, {0, 0});
        fill->AnchorMax = {1, 1};
        slider->SetRange(0, 10);
        slider->SetValue(5);
        // The builder hands over the fill after the value; the slider catches up when it starts.
        slider->Fill = fill;
    });
    EXPECT_FLOAT_EQ(fill->AnchorMax.x, 0.5f);
    EXPECT_FLOAT_EQ(fill->CanvasRect().width, 400);
    EXPECT_FLOAT_EQ(fill->CanvasRect().x, 140);

    struct Case {
        float min, max, set, value, normalized;
    };
    const Case cases[] = {
        {0, 10, 2.5f, 2.5f, 0.25f}, {0, 10, -3, 0, 0}, {0, 10, 11, 10, 1}, {-5, 5, 0, 0, 0.5f}, {100, 200, 50, 100, 0},
        {3, 3, 7, 3, 0}, // an empty range shows an empty bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "] set " << c.set);
        slider->SetRange(c.min, c.max);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value);
        EXPECT_FLOAT_EQ(slider->NormalizedValue(), c.normalized);
        EXPECT_FLOAT_EQ(fill->AnchorMax.x, c.normalized);
    }

    // A range that moves under the value pulls the value in.
    slider->SetRange(0, 100);
    slider->SetValue(80);
    slider->SetRange(0, 40);
    EXPECT_FLOAT_EQ(slider->Value(), 40);
    EXPECT_FLOAT_EQ(fill->CanvasRect().width, 800);
    slider->SetRange(50, 60);
    EXPECT_FLOAT_EQ(slider->Value(), 50);
    EXPECT_FLOAT_EQ(fill->CanvasRect().width, 0);
}

} // namespace
} // namespace ui_test
