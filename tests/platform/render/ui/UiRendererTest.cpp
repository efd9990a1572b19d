#include "platform/render/ui/UiRenderer.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "UiSceneFixture.h"
#include "platform/render/GlTestContext.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/gl/Gl.h"

namespace ui_render_test {
namespace {

constexpr glm::vec4 Clear{0.1f, 0.1f, 0.3f, 1.0f};
constexpr glm::vec4 Red{0.9f, 0.2f, 0.15f, 1.0f};
constexpr glm::vec4 Green{0.2f, 0.8f, 0.3f, 1.0f};

class UiRendererTest : public UiSceneFixture {
protected:
    static constexpr glm::ivec2 Size{270, 480}; // a quarter of the reference canvas

    void SetUp() override
    {
        RENDER_TEST_NEED_GL(context);
        UiSceneFixture::SetUp();
        SetScreen(Size);
        std::string error;
        renderer = platform::UiRenderer::Create(error);
        ASSERT_TRUE(renderer) << error;
        target = platform::OffscreenTarget::Create(Size, error);
        ASSERT_TRUE(target) << error;
    }

    void TearDown() override
    {
        // GL objects go while the context still exists.
        target.reset();
        renderer.reset();
    }

    platform::Bitmap Draw()
    {
        target->Bind();
        glClearColor(Clear.r, Clear.g, Clear.b, Clear.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        renderer->Draw(scene(), Size);
        return target->Read();
    }

    static glm::vec4 At(const platform::Bitmap& bitmap, int x, int y)
    {
        const auto* p = &bitmap.Pixels[(static_cast<std::size_t>(y) * bitmap.Width + x) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }

    static bool Near(glm::vec4 a, glm::vec4 b, float tolerance = 3.0f / 255.0f)
    {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec4(tolerance)));
    }

    render_test::GlTestContext context;
    std::unique_ptr<platform::UiRenderer> renderer;
    std::unique_ptr<platform::OffscreenTarget> target;
};

TEST_F(UiRendererTest, DrawsImagesInTheirColourAndLabelsAsText)
{
    platform::SceneObject& canvas = AddCanvas();
    // Reference pixels; a quarter of each in the 270 x 480 target.
    AddImage(canvas, "Panel", {100, 100}, {400, 300}, Red).CornerRadius = 80;
    AddImage(canvas, "Star", {600, 100}, {300, 300}, Green).Picture = platform::Picture::Of(platform::Pictogram::Star);
    platform::Label& label = AddLabel(canvas, "Title", {0, 1000}, {1080, 400}, "Roll 123");
    label.FontSize = 160;
    label.Bold = true;

    const platform::Bitmap picture = Draw();
    ASSERT_EQ(picture.Width, Size.x);
    ASSERT_EQ(picture.Height, Size.y);

    EXPECT_TRUE(Near(At(picture, 75, 62), Red)) << "the panel's middle";
    EXPECT_TRUE(Near(At(picture, 26, 62), Red)) << "just inside its left edge";
    EXPECT_TRUE(Near(At(picture, 26, 26), Clear)) << "outside its rounded corner";
    EXPECT_TRUE(Near(At(picture, 75, 10), Clear)) << "above it";
    EXPECT_TRUE(Near(At(picture, 187, 65), Green)) << "the star's middle";
    EXPECT_TRUE(Near(At(picture, 152, 27), Clear)) << "the star's corner, outside the glyph";

    // The text leaves white ink inside its rect, and none outside.
    int inkInside = 0, inkOutside = 0;
    for (int y = 0; y < Size.y; ++y)
        for (int x = 0; x < Size.x; ++x) {
            const glm::vec4 pixel = At(picture, x, y);
            const bool white = pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f;
            (y >= 250 && y < 350 ? inkInside : inkOutside) += white;
        }
    EXPECT_GT(inkInside, 300);
    EXPECT_EQ(inkOutside, 0);

    // A run for each texture: the plain panel joins the star's, the glyphs have their own.
    EXPECT_EQ(renderer->LastDrawCalls(), 2);
}

// Glyphs met after the atlas was first uploaded reach the GPU in the rows they were packed into: the text
// looks the same as from a renderer that uploads the whole atlas afresh.
TEST_F(UiRendererTest, TextWithNewGlyphsDrawsAsFromAWholeUpload)
{
    platform::SceneObject& canvas = AddCanvas();
    platform::Label& label = AddLabel(canvas, "Title", {0, 800}, {1080, 400}, "Roll");
    label.FontSize = 150;
    (void)Draw();
    label.Text = "Quiz Wax 4,096";
    const platform::Bitmap rowsUploaded = Draw();

    std::string error;
    renderer = platform::UiRenderer::Create(error);
    ASSERT_TRUE(renderer) << error;
    const platform::Bitmap wholeUpload = Draw();
    EXPECT_TRUE(rowsUploaded.Pixels == wholeUpload.Pixels);
    int ink = 0;
    for (int y = 0; y < Size.y; ++y)
        ink += At(rowsUploaded, Size.x / 2, y).r > 0.9f;
    EXPECT_GT(ink, 0);
}

// A picture shown at half its size or less is uploaded at half; the clear pixels round its shape (black
// here) must not darken its edge, so red over white stays fully red in every pixel.
TEST_F(UiRendererTest, APictureShownAtHalfItsSizeKeepsItsEdgesClean)
{
    auto face = std::make_shared<platform::Bitmap>();
    face->Width = face->Height = 81; // odd: the last row and column stand alone
    face->Pixels.assign(81 * 81 * 4, 0);
    for (int y = 20; y < 61; ++y)
        for (int x = 20; x < 61; ++x) {
            std::uint8_t* p = &face->Pixels[(static_cast<std::size_t>(y) * 81 + x) * 4];
            p[0] = p[3] = 255;
        }
    platform::SceneObject& canvas = AddCanvas();
    AddImage(canvas, "Below", {0, 0}, {1080, 1920}, glm::vec4(1, 1, 1, 1));
    AddImage(canvas, "Face", {400, 400}, {162, 162}, glm::vec4(1, 1, 1, 1)).Picture = platform::Picture::Of(face);
    const platform::Bitmap picture = Draw(); // a quarter of the reference: 40.5 pixels for 81

    int reddened = 0;
    for (int y = 95; y < 150; ++y)
        for (int x = 95; x < 150; ++x) {
            const glm::vec4 pixel = At(picture, x, y);
            EXPECT_GT(pixel.r, 0.97f) << x << ", " << y;
            reddened += pixel.g < 0.1f;
        }
    EXPECT_GT(reddened, 15 * 15); // the red square, about 20 pixels across
}

// A group's picture is made without pixels and drawn only once it is shown: a frame that shows it before
// then draws nothing in its place (it read freed memory once), and the frame after its pixels came shows
// them, at half its size and whole.
TEST_F(UiRendererTest, APictureWhosePixelsAreNotThereYetIsLeftOutUntilTheyCome)
{
    platform::SceneObject& canvas = AddCanvas();
    AddImage(canvas, "Below", {0, 0}, {1080, 1920}, glm::vec4(1, 1, 1, 1));
    // A quarter of the reference: the first shows 81 texels in 40.5 pixels (uploaded at half size), the
    // second in 81.
    struct Shown {
        glm::vec2 topLeft;
        float size;
        std::shared_ptr<platform::Bitmap> face = std::make_shared<platform::Bitmap>();
    };
    std::vector<Shown> faces = {{{100, 100}, 162}, {{500, 500}, 324}};
    for (Shown& shown : faces) {
        shown.face->Width = shown.face->Height = 81;
        AddImage(canvas, "Face", shown.topLeft, {shown.size, shown.size}, glm::vec4(1, 1, 1, 1)).Picture
            = platform::Picture::Of(std::shared_ptr<const platform::Bitmap>(shown.face));
    }
    const auto middle = [](const Shown& shown) { return (shown.topLeft + shown.size / 2.0f) / 4.0f; };

    const platform::Bitmap before = Draw();
    for (const Shown& shown : faces) {
        const glm::ivec2 at(middle(shown));
        EXPECT_TRUE(Near(At(before, at.x, at.y), glm::vec4(1, 1, 1, 1))) << shown.size << ": nothing in its place";
        shown.face->Pixels.assign(81 * 81 * 4, 0);
        for (std::size_t i = 0; i < shown.face->Pixels.size(); i += 4)
            shown.face->Pixels[i] = shown.face->Pixels[i + 3] = 255;
    }
    const platform::Bitmap after = Draw();
    for (const Shown& shown : faces) {
        const glm::ivec2 at(middle(shown));
        EXPECT_TRUE(Near(At(after, at.x, at.y), glm::vec4(1, 0, 0, 1))) << shown.size << ": its pixels, once there";
    }
}

TEST_F(UiRendererTest, BlendsTranslucentImagesOverWhatIsBelow)
{
    platform::SceneObject& canvas = AddCanvas();
    AddImage(canvas, "Below", {0, 0}, {1080, 1920}, glm::vec4(1, 1, 1, 1));
    AddImage(canvas, "Cover", {0, 0}, {540, 1920}, glm::vec4(0, 0, 0, 0.5f));
    const platform::Bitmap picture = Draw();
    EXPECT_TRUE(Near(At(picture, 60, 240), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f), 4.0f / 255.0f));
    EXPECT_TRUE(Near(At(picture, 200, 240), glm::vec4(1.0f)));
    EXPECT_EQ(renderer->LastDrawCalls(), 1);
}

// What the renderer lets the world skip must be covered whole by the interface's own opaque colour.
TEST_F(UiRendererTest, OpaqueAreasLieWhereAnOpaqueColourCoversEveryPixel)
{
    platform::SceneObject& canvas = AddCanvas();
    AddImage(canvas, "Panel", {100, 100}, {800, 600}, Red).CornerRadius = 120;
    AddImage(canvas, "Veil", {100, 1000}, {800, 600}, glm::vec4(Green.r, Green.g, Green.b, 0.9f));
    AddImage(canvas, "Star", {100, 1700}, {600, 600}, Green).Picture = platform::Picture::Of(platform::Pictogram::Star);

    const platform::Bitmap picture = Draw();
    const std::vector<glm::ivec4> areas = renderer->OpaqueAreas();
    ASSERT_EQ(areas.size(), 2u) << "the panel's two inner bands; the veil and the picture let the world through";
    long long covered = 0;
    for (const glm::ivec4& area : areas) {
        for (int y = area.y; y < area.w; ++y)
            for (int x = area.x; x < area.z; ++x)
                ASSERT_EQ(At(picture, x, y), At(picture, 100, 100)) << x << ", " << y;
        covered += static_cast<long long>(area.z - area.x) * (area.w - area.y);
    }
    // Together (overlapping in the middle) they reach most of the panel's 200 x 150 pixels.
    EXPECT_GT(covered, 200 * 150);
}

} // namespace
} // namespace ui_render_test
