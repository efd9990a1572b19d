/*
 * Checks the quad list built from a scene: positions, colours, corner radii, textures and order,
 * with no GL context. Each test places images and labels in reference pixels of a 1080 x 1920
 * canvas, has the builder turn the scene into quads for a drawable size, and compares the result
 * in drawable pixels. Glyph and pictogram checks also look at which raster size was picked, since
 * that follows the size shown rather than the size set. One builder serves all the builds of a
 * test, which matters where a result depends on the frame before.
 */
#include "platform/render/ui/UiQuads.h"

#include <algorithm>

#include "UiSceneFixture.h"
#include "platform/render/text/Font.h"
#include "platform/render/text/GlyphAtlas.h"

namespace ui_render_test {
namespace {

using platform::UiQuad;
using platform::UiQuadBuilder;

constexpr glm::vec4 Red{1, 0, 0, 1};
constexpr glm::vec4 Green{0, 1, 0, 1};
constexpr glm::vec4 Blue{0, 0, 1, 1};
// In the draw order test this colour marks images that must leave no quad, so a grey entry in the
// result points at a skip that failed.
constexpr glm::vec4 Grey{0.5f, 0.5f, 0.5f, 1};

class UiQuads : public UiSceneFixture {
protected:
    // The window size set by SetScreen and the drawable size passed here are separate, so a test
    // can imitate a high-DPI screen. The returned list belongs to the shared builder and the next
    // Build refills it; copy it to keep a frame's quads.
    const std::vector<UiQuad>& Build(glm::ivec2 drawable)
    {
        builder.Build(scene(), drawable, *fonts);
        return builder.Quads();
    }
    // Takes the drawable to be as large as the window, one drawable pixel to each window pixel.
    const std::vector<UiQuad>& Build() { return Build(screen); }

    // The box around every glyph quad: where the text's ink lies.
    static glm::vec4 InkBox(const std::vector<UiQuad>& quads)
    {
        // Starts inside out so that the first quad sets every bound. An empty list would return
        // this inverted box, so callers pass at least one quad. The x and y hold the top left
        // corner, z and w the bottom right.
        glm::vec4 box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const UiQuad& quad : quads) {
            box = {std::min(box.x, quad.Min.x), std::min(box.y, quad.Min.y), std::max(box.z, quad.Max.x),
                std::max(box.w, quad.Max.y)};
        }
        return box;
    }

    // Kept across builds within a test: whether something is still changing size is judged against
    // the previous Build.
    UiQuadBuilder builder;
};

TEST_F(UiQuads, ReferencePixelsMapToTheDrawableAtTheCanvasScale)
{
    struct Case {
        glm::ivec2 screen;
        glm::ivec2 drawable;
        float pixelsPerReference;
    };
    // The scale is the smaller of drawable width / 1080 and height / 1920. For 1080 x 960 that is
    // min(1, 0.5) = 0.5, so the panel's corners at (100, 60) and (300, 180) land on (50, 30) and
    // (150, 90). Scales of 0.5 and 1 are exact in floating point, which lets the checks below
    // compare with plain equality.
    const Case cases[] = {
        {{540, 960}, {540, 960}, 0.5f},   // the default window
        {{540, 960}, {1080, 1920}, 1.0f}, // the same window on a high-DPI screen
        {{1080, 960}, {1080, 960}, 0.5f}, // wider than portrait: the height decides
        {{540, 1920}, {540, 1920}, 0.5f}, // taller: the width decides
    };
    platform::SceneObject& canvas = AddCanvas();
    AddImage(canvas, "Panel", {100, 60}, {200, 120}, Red);
    for (const Case& c : cases) {
        SetScreen(c.screen);
        const auto& quads = Build(c.drawable);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].Min, glm::vec2(100, 60) * c.pixelsPerReference) << c.drawable.x;
        EXPECT_EQ(quads[0].Max, glm::vec2(300, 180) * c.pixelsPerReference) << c.drawable.x;
        EXPECT_EQ(quads[0].Colour, Red);
        EXPECT_FALSE(quads[0].Textured());
    }
}

TEST_F(UiQuads, DrawOrderIsDepthFirstAndSkipsWhatIsNotShown)
{
    platform::SceneObject& canvas = AddCanvas();
    platform::Image& parent = AddImage(canvas, "Parent", {0, 0}, {500, 500}, Red);
    AddImage(parent.Object(), "Child", {10, 10}, {50, 50}, Green);
    AddImage(canvas, "Sibling", {0, 600}, {100, 100}, Blue);
    platform::Image& hidden = AddImage(canvas, "Hidden", {0, 700}, {100, 100}, Grey);
    // Deactivating the object takes its whole subtree out, hence the child added below it; the
    // image named Disabled has only its component switched off.
    hidden.Object().SetActive(false);
    AddImage(hidden.Object(), "UnderHidden", {0, 0}, {10, 10}, Grey);
    AddImage(canvas, "Disabled", {0, 800}, {100, 100}, Grey).SetEnabled(false);
    AddImage(canvas, "Clear", {0, 900}, {100, 100}, glm::vec4(1, 1, 1, 0));
    AddImage(canvas, "Empty", {0, 900}, {0, 100}, Grey);
    platform::SceneObject& off = AddCanvas("Off");
    AddImage(off, "OnAnOffCanvas", {0, 0}, {10, 10}, Grey);
    off.GetComponent<platform::Canvas>()->SetEnabled(false);
    platform::SceneObject& later = AddCanvas("Later");
    AddImage(later, "OnTop", {0, 0}, {10, 10}, glm::vec4(1, 1, 0, 1));
    // A canvas inside a canvas draws with it, once.
    platform::SceneObject& inner = AddCanvas("Inner", &parent.Object());
    AddImage(inner, "Nested", {0, 0}, {10, 10}, glm::vec4(0, 1, 1, 1));

    std::vector<glm::vec4> colours;
    for (const UiQuad& quad : Build())
        colours.push_back(quad.Colour);
    // Nested was created last but hangs under Parent, so it comes after Child and before Sibling.
    // The second canvas follows everything in the first.
    const std::vector<glm::vec4> expected{Red, Green, glm::vec4(0, 1, 1, 1), Blue, glm::vec4(1, 1, 0, 1)};
    EXPECT_EQ(colours, expected);
}

TEST_F(UiQuads, CornersScaleWithTheCanvasAndNeverPassHalfTheShortSide)
{
    platform::SceneObject& canvas = AddCanvas();
    AddImage(canvas, "Rounded", {0, 0}, {400, 200}, Red).CornerRadius = 40;
    AddImage(canvas, "Pill", {0, 300}, {400, 200}, Red).CornerRadius = 500;
    platform::Image& grown = AddImage(canvas, "Grown", {0, 600}, {400, 200}, Red);
    grown.CornerRadius = 40;
    grown.GetNode().SetLocalScale({2, 2, 1});
    const auto& quads = Build({540, 960});
    ASSERT_EQ(quads.size(), 3u);
    // At half scale the first radius is 40 * 0.5 = 20. The pill asks for 250 but its rect is 200 x
    // 100 pixels, so it stops at 50. The node scale counts too: 40 * 2 * 0.5 = 40, below that
    // rect's limit of 100.
    EXPECT_FLOAT_EQ(quads[0].CornerRadius, 20.0f);
    EXPECT_FLOAT_EQ(quads[1].CornerRadius, 50.0f);
    EXPECT_FLOAT_EQ(quads[2].CornerRadius, 40.0f);
}

TEST_F(UiQuads, PicturesFillTheRectOrKeepTheirAspectCentred)
{
    auto wide = std::make_shared<platform::Bitmap>();
    wide->Width = 40;
    wide->Height = 20;
    wide->Pixels.assign(40 * 20 * 4, 255);
    platform::SceneObject& canvas = AddCanvas();
    platform::Image& stretched = AddImage(canvas, "Stretched", {0, 0}, {200, 200}, Red);
    stretched.Picture = platform::Picture::Of(wide);
    platform::Image& fitted = AddImage(canvas, "Fitted", {0, 0}, {200, 200}, Red);
    fitted.Picture = platform::Picture::Of(wide);
    fitted.PreserveAspect = true;
    platform::Image& icon = AddImage(canvas, "Icon", {0, 0}, {300, 200}, Green);
    icon.Picture = platform::Picture::Of(platform::Pictogram::Star);
    icon.PreserveAspect = true;

    const auto& quads = Build({1080, 1920});
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].Min, glm::vec2(0, 0));
    EXPECT_EQ(quads[0].Max, glm::vec2(200, 200));
    // Texture coordinates are in texels of the bitmap, not fractions from 0 to 1.
    EXPECT_EQ(quads[0].UvMax, glm::vec2(40, 20));
    EXPECT_EQ(quads[0].Image, wide);
    // A 40 x 20 picture fitted into 200 x 200 becomes 200 x 100, leaving 50 pixels above and
    // below.
    EXPECT_EQ(quads[1].Min, glm::vec2(0, 50));
    EXPECT_EQ(quads[1].Max, glm::vec2(200, 150));
    // A pictogram is rasterised for the size it is shown at, and is square.
    ASSERT_TRUE(quads[2].Image);
    EXPECT_EQ(quads[2].Image->Width, UiQuadBuilder::PictogramBucket(200.0f));
    EXPECT_GE(quads[2].Image->Width, 200);
    EXPECT_EQ(quads[2].Min, glm::vec2(50, 0));
    EXPECT_EQ(quads[2].Max, glm::vec2(250, 200));
    EXPECT_EQ(quads[2].Colour, Green);
    // Sizes round up to a shared raster size, so a small change in size can reuse the same bitmap,
    // and very large ones stop at 1024.
    EXPECT_EQ(UiQuadBuilder::PictogramBucket(199.5f), 208);
    EXPECT_EQ(UiQuadBuilder::PictogramBucket(5000.0f), 1024);
}

TEST_F(UiQuads, LabelsAlignTheirTextInTheirRect)
{
    SetScreen({1080, 1920}); // one drawable pixel a reference pixel
    using H = platform::HorizontalAlignment;
    using V = platform::VerticalAlignment;
    const glm::vec2 topLeft{100, 100}, size{800, 400};
    // Three pairs cover each horizontal and each vertical alignment once, not all nine
    // combinations.
    for (const auto& [horizontal, vertical] :
        {std::pair{H::Left, V::Top}, std::pair{H::Center, V::Middle}, std::pair{H::Right, V::Bottom}}) {
        platform::SceneObject& canvas = AddCanvas();
        platform::Label& label = AddLabel(canvas, "Title", topLeft, size, "Rollhouse", Blue);
        label.FontSize = 60;
        label.Horizontal = horizontal;
        label.Vertical = vertical;
        const auto& quads = Build();
        // One quad for each letter of the text. The count also relies on the earlier rounds'
        // canvases being switched off at the end of the loop body.
        ASSERT_EQ(quads.size(), 9u);
        // Glyph quads are told from image quads by their atlas and a negative corner radius.
        EXPECT_TRUE(std::all_of(quads.begin(), quads.end(),
            [](const UiQuad& q) { return q.Atlas && q.Colour == Blue && q.CornerRadius < 0.0f; }));
        const glm::vec4 ink = InkBox(quads);
        EXPECT_NEAR(ink.w - ink.y, 60.0f * 0.75f, 60.0f * 0.25f); // cap and ascender height, no descenders
        switch (horizontal) {
        case H::Left:
            // The tolerances leave room for the gap between a glyph's ink and the edge of its line
            // or advance; the checks after the switches still forbid ink past the left or right
            // side of the rect.
            EXPECT_NEAR(ink.x, topLeft.x, 8.0f);
            break;
        case H::Center:
            EXPECT_NEAR((ink.x + ink.z) * 0.5f, topLeft.x + size.x * 0.5f, 4.0f);
            break;
        case H::Right:
            EXPECT_NEAR(ink.z, topLeft.x + size.x, 8.0f);
            break;
        }
        switch (vertical) {
        case V::Top:
            EXPECT_NEAR(ink.y, topLeft.y, 16.0f);
            break;
        case V::Middle:
            EXPECT_NEAR((ink.y + ink.w) * 0.5f, topLeft.y + size.y * 0.5f, 10.0f);
            break;
        case V::Bottom:
            EXPECT_NEAR(ink.w, topLeft.y + size.y, 16.0f);
            break;
        }
        EXPECT_GE(ink.x, topLeft.x);
        EXPECT_LE(ink.z, topLeft.x + size.x);
        canvas.SetActive(false);
    }
}

TEST_F(UiQuads, TextIsRasterisedForTheSizeItIsShownAt)
{
    platform::SceneObject& canvas = AddCanvas();
    platform::Label& small = AddLabel(canvas, "Small", {0, 0}, {1080, 200}, "Coins");
    small.FontSize = 40;
    platform::Label& bold = AddLabel(canvas, "Bold", {0, 200}, {1080, 200}, "Coins");
    bold.FontSize = 40;
    bold.Bold = true;
    platform::Label& grown = AddLabel(canvas, "Grown", {0, 400}, {1080, 200}, "Coins");
    grown.FontSize = 40;
    grown.GetNode().SetLocalScale({1.5f, 1.5f, 1});

    // On a high-DPI screen of twice the window's pixels the canvas shows at one drawable pixel a reference pixel.
    const auto& quads = Build({1080, 1920});
    // Five letters for each of three labels in creation order: quads 0 to 4 are Small, 5 to 9
    // Bold, 10 to 14 Grown.
    ASSERT_EQ(quads.size(), 15u);
    // Compares addresses, so AtlasFor has to hand back the same atlas for the same size. Grown
    // looks for 40 * 1.5 = 60.
    EXPECT_EQ(quads[0].Atlas, &fonts->Text(platform::FontWeight::Regular).AtlasFor(40.0f));
    EXPECT_EQ(quads[5].Atlas, &fonts->Text(platform::FontWeight::Bold).AtlasFor(40.0f));
    EXPECT_EQ(quads[10].Atlas, &fonts->Text(platform::FontWeight::Regular).AtlasFor(60.0f));
    // At its atlas's own size a glyph lands on whole pixels and keeps the rasterised size.
    EXPECT_EQ(quads[0].Min, glm::round(quads[0].Min));
    // Equal extents in pixels and texels mean the glyph is drawn one to one, without resampling.
    EXPECT_EQ(quads[0].Max - quads[0].Min, quads[0].UvMax - quads[0].UvMin);
    const float smallWidth
        = InkBox({quads.begin(), quads.begin() + 5}).z - InkBox({quads.begin(), quads.begin() + 5}).x;
    const glm::vec4 grownInk = InkBox({quads.begin() + 10, quads.end()});
    EXPECT_NEAR(grownInk.z - grownInk.x, smallWidth * 1.5f, 3.0f);
}

TEST_F(UiQuads, WhatGrowsIsDrawnFromItsRestingSizeUntilItsSizeHolds)
{
    platform::SceneObject& canvas = AddCanvas();
    platform::Label& label = AddLabel(canvas, "Price", {0, 0}, {1080, 200}, "Coins");
    label.FontSize = 40;
    platform::Image& icon = AddImage(canvas, "Coin", {0, 400}, {100, 100}, glm::vec4(1));
    icon.Picture = platform::Picture::Of(platform::Pictogram::Coin);
    const platform::GlyphAtlas* resting = &fonts->Text(platform::FontWeight::Regular).AtlasFor(40.0f);
    const platform::GlyphAtlas* grown = &fonts->Text(platform::FontWeight::Regular).AtlasFor(52.0f);
    // A canvas pixel a drawable pixel: the label rests at 40 pixels, the icon at 100 (rasterised at 112).
    struct Step {
        float scale;
        bool growing; // its size changed since the last frame
    };
    // The order matters, as each step is compared with the one before. The second step jumps to
    // 1.3 and still draws from the 40 pixel atlas, stretched; the third repeats 1.3, so the size
    // has held and the 52 pixel atlas takes over.
    const Step steps[] = {{1.0f, false}, {1.3f, true}, {1.3f, false}, {1.3f, false}, {1.0f, true}, {1.0f, false}};
    float restingHeight = 0.0f; // of the text's ink
    for (const bool scaleWhileResizing : {true, false})
        for (const Step& step : steps) {
            builder.ScaleWhileResizing = scaleWhileResizing;
            label.GetNode().SetLocalScale({step.scale, step.scale, 1});
            icon.GetNode().SetLocalScale({step.scale, step.scale, 1});
            const std::vector<UiQuad> quads = Build({1080, 1920});
            // The icon was added after the label, so its quad is the last one and the rest are
            // glyphs.
            const std::vector<UiQuad> text(quads.begin(), quads.end() - 1);
            ASSERT_EQ(text.size(), 5u);
            // True when the raster made for the current size is expected: with scaling switched
            // off, once the size holds, or back at rest, where both rasters are the same. At 1.3
            // the icon is 130 pixels wide and uses a 144 pixel raster.
            const bool own = !scaleWhileResizing || !step.growing || step.scale == 1.0f;
            EXPECT_EQ(text[0].Atlas, own && step.scale != 1.0f ? grown : resting) << step.scale;
            EXPECT_EQ(quads.back().Image->Width, own && step.scale != 1.0f ? 144 : 112) << step.scale;
            // Either way the text takes the size it has now.
            const glm::vec4 ink = InkBox(text);
            // Taken once, from the very first step at scale 1, and then used as the measure for
            // both passes.
            if (restingHeight == 0.0f)
                restingHeight = ink.w - ink.y;
            EXPECT_NEAR(ink.w - ink.y, restingHeight * step.scale, 2.0f) << step.scale;
        }
}

TEST_F(UiQuads, EmptyOrInvisibleLabelsDrawNothing)
{
    platform::SceneObject& canvas = AddCanvas();
    AddLabel(canvas, "Empty", {0, 0}, {400, 100}, "");
    AddLabel(canvas, "Spaces", {0, 0}, {400, 100}, "   \n ");
    AddLabel(canvas, "Clear", {0, 0}, {400, 100}, "Hidden", glm::vec4(1, 1, 1, 0));
    // At the default window's half scale this font is a quarter of a pixel high, too small to
    // draw.
    AddLabel(canvas, "Tiny", {0, 0}, {400, 100}, "Tiny").FontSize = 0.5f;
    EXPECT_TRUE(Build().empty());
}

} // namespace
} // namespace ui_render_test
