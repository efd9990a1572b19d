#include "platform/render/text/GlyphAtlas.h"

#include <vector>

#include <gtest/gtest.h>

#include "TextFixture.h"

namespace platform {
namespace {

TEST(GlyphAtlas, SizesInOneBucketShareAnAtlas)
{
    // A font of its own, so atlases made by other tests do not count here.
    std::string error;
    auto font = Font::Load(FontPaths::FromEnvironment().Regular, error);
    ASSERT_TRUE(font) << error;

    GlyphAtlas& at31 = font->AtlasFor(31.2f);
    EXPECT_EQ(&font->AtlasFor(31.9f), &at31);
    EXPECT_EQ(&font->AtlasFor(32.0f), &at31);
    EXPECT_NE(&font->AtlasFor(33.0f), &at31);
    EXPECT_NE(&font->AtlasFor(12.0f), &font->AtlasFor(13.0f)); // whole pixels where one pixel shows
    EXPECT_EQ(font->AtlasCount(), 4);
    EXPECT_GE(at31.PixelSize(), 32); // rounded up, so text is drawn from at least as many pixels as it shows
    EXPECT_EQ(&font->AtlasFor(5000.0f), &font->AtlasFor(Font::LargestBucket));
}

TEST(GlyphAtlas, GlyphsAreRasterisedOnceAndKeepTheirPlaceAsTheAtlasGrows)
{
    std::string error;
    auto font = Font::Load(FontPaths::FromEnvironment().Bold, error);
    ASSERT_TRUE(font) << error;
    GlyphAtlas& atlas = font->AtlasFor(64.0f);

    const AtlasGlyph a = font->Glyph(atlas, font->GlyphIndex(U'A'));
    const std::uint64_t version = atlas.Version();
    EXPECT_GT(a.Size.x, 10);
    EXPECT_GT(a.Size.y, 10);
    EXPECT_LT(a.Offset.y, 0.0f); // capitals stand above the baseline
    EXPECT_EQ(font->Glyph(atlas, font->GlyphIndex(U'A')).Position, a.Position);
    EXPECT_EQ(atlas.Version(), version);

    // The atlas holds the glyph's coverage, one byte a pixel, and says which rows it was packed into.
    const Bitmap& pixels = atlas.Pixels();
    ASSERT_EQ(pixels.Channels, 1);
    ASSERT_EQ(pixels.Pixels.size(), static_cast<std::size_t>(pixels.Width) * pixels.Height);
    int inked = 0;
    for (int y = a.Position.y; y < a.Position.y + a.Size.y; ++y)
        for (int x = a.Position.x; x < a.Position.x + a.Size.x; ++x)
            inked += pixels.Pixels[static_cast<std::size_t>(y) * pixels.Width + x] > 128;
    EXPECT_GT(inked, a.Size.x * a.Size.y / 8);
    EXPECT_EQ(atlas.RowsChangedSince(version - 1), glm::ivec2(a.Position.y, a.Size.y));
    EXPECT_EQ(atlas.RowsChangedSince(version), glm::ivec2(0, 0));

    const auto pixelsOfA = [&] {
        std::vector<std::uint8_t> out;
        const Bitmap& now = atlas.Pixels();
        for (int y = a.Position.y; y < a.Position.y + a.Size.y; ++y)
            for (int x = a.Position.x; x < a.Position.x + a.Size.x; ++x)
                out.push_back(now.Pixels[static_cast<std::size_t>(y) * now.Width + x]);
        return out;
    };
    const int startHeight = atlas.Pixels().Height;
    const std::vector<std::uint8_t> before = pixelsOfA();
    for (char32_t c = U'!'; c < 0x250; ++c)
        font->Glyph(atlas, font->GlyphIndex(c));
    EXPECT_GT(atlas.Pixels().Height, startHeight);
    EXPECT_GT(atlas.LayoutVersion(), version); // grown: an upload made before must be made whole again
    EXPECT_EQ(atlas.Find(font->GlyphIndex(U'A'))->Position, a.Position);
    EXPECT_EQ(pixelsOfA(), before);
    EXPECT_GT(atlas.Version(), version);
}

TEST(GlyphAtlas, AFullAtlasStartsOverInsteadOfFailing)
{
    GlyphAtlas atlas(256);
    const std::vector<std::uint8_t> block(200 * 300, 255);
    for (int i = 0; i < 200; ++i) {
        const AtlasGlyph glyph = atlas.Add(i, {200, 300}, {0.0f, -300.0f}, block.data());
        ASSERT_LE(glyph.Position.x + 200, atlas.Pixels().Width);
        ASSERT_LE(glyph.Position.y + 300, atlas.Pixels().Height);
    }
    EXPECT_LE(atlas.Pixels().Height, GlyphAtlas::MaxDimension);
    EXPECT_LT(atlas.GlyphCount(), 200);
    EXPECT_TRUE(atlas.Find(199));
}

} // namespace
} // namespace platform
