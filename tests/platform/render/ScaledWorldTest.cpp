#include <string>

#include "platform/render/ReadPixels.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"

namespace render_test {

namespace {

// A corner of the test context's window, drawn through the kept world.
constexpr glm::ivec2 WindowSize{128, 128};
constexpr glm::vec4 Red{0.9f, 0.15f, 0.15f, 1.0f};
constexpr glm::vec4 Paper{0.95f, 0.9f, 0.8f, 1.0f};

// How many pixels of rows [from, to) are mostly red.
int RedPixels(const platform::Bitmap& picture, int from, int to)
{
    int count = 0;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const std::uint8_t* p = &picture.Pixels[(static_cast<std::size_t>(y) * picture.Width + x) * 4];
            count += p[0] > 150 && p[1] < 100 ? 1 : 0;
        }
    return count;
}

// Rows [from, to) of `picture`, as a bitmap of their own.
platform::Bitmap Rows(const platform::Bitmap& picture, int from, int to)
{
    platform::Bitmap rows;
    rows.Width = picture.Width;
    rows.Height = to - from;
    const auto begin = picture.Pixels.begin() + static_cast<std::ptrdiff_t>(from) * picture.Width * 4;
    rows.Pixels.assign(begin, begin + static_cast<std::ptrdiff_t>(rows.Height) * picture.Width * 4);
    return rows;
}

} // namespace

using ScaledWorldTest = RenderFixture;

// The world drawn at a lower resolution is scaled up to the whole window, the camera turning or not, while the
// interface over it is drawn at the window's own resolution, pixel for pixel as at full resolution.
TEST_F(ScaledWorldTest, TheWorldIsScaledUpUnderAnInterfaceAtFullResolution)
{
    auto& camera = AddCamera({0, 4, -6}, {30, 0, 0});
    AddLight({50, 30, 0});
    AddGround(12);
    AddBox("Box", {0, 0.6f, 0}, {1.4f, 1.2f, 1.4f}, Red);
    // A strip of the interface across the canvas's top quarter.
    auto& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    auto& strip = scene().CreateObject("Strip", &canvas);
    strip.AddComponent<platform::RectNode>().AnchorAt({0.0f, 0.0f}, {1080, 480});
    strip.AddComponent<platform::Image>().SetColour(Paper);

    const auto draw = [&](float scale) {
        renderer->Settings.WorldScale = scale;
        platform::Bitmap picture;
        // The third frame of a held look goes through the kept world; the first two straight into the window,
        // except where the world is scaled.
        for (int frame = 0; frame < 3; ++frame) {
            platform::OffscreenTarget::BindWindow();
            renderer->Draw(scene(), WindowSize);
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "at " << scale;
            picture = platform::ReadPixels(WindowSize);
        }
        return picture;
    };
    const platform::Bitmap full = draw(1.0f);
    const platform::Bitmap half = draw(0.5f);
    // The strip's rows, and the world's below it, however the canvas fits the square window.
    const int interfaceRows = WindowSize.y / 8;
    const int worldRows = WindowSize.y / 2;
    EXPECT_EQ(Difference(Rows(full, 0, interfaceRows), Rows(half, 0, interfaceRows), 0), "");
    // The box covers about as much of the window at half resolution, though not pixel for pixel.
    const int redFull = RedPixels(full, worldRows, WindowSize.y);
    const int redHalf = RedPixels(half, worldRows, WindowSize.y);
    ASSERT_GT(redFull, 200);
    EXPECT_NEAR(redHalf, redFull, redFull / 8);
    EXPECT_NE(Difference(Rows(full, worldRows, WindowSize.y), Rows(half, worldRows, WindowSize.y), 8), "");

    // The camera turns in every frame: drawn whole each time, still at half resolution and scaled up.
    renderer->Settings.WorldScale = 0.5f;
    for (int frame = 0; frame < 3; ++frame) {
        camera.GetNode().SetLocalEulerAngles({30, static_cast<float>(frame + 1), 0});
        platform::OffscreenTarget::BindWindow();
        renderer->Draw(scene(), WindowSize);
        EXPECT_EQ(renderer->LastFrame().WorldRedrawn, 1.0);
    }
    const platform::Bitmap turned = platform::ReadPixels(WindowSize);
    EXPECT_EQ(Difference(Rows(full, 0, interfaceRows), Rows(turned, 0, interfaceRows), 0), "");
    EXPECT_NEAR(RedPixels(turned, worldRows, WindowSize.y), redFull, redFull / 6);
}

} // namespace render_test
