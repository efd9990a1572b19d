/*
 * Checks rendered pictograms by measuring their single-channel bitmaps instead of comparing them
 * with stored pictures. InkOf reduces a bitmap to counts, which the first test holds between
 * bounds at three sizes. The other tests use pointer identity to show caching and a few sampled
 * pixels to show the coin's shape.
 */
#include "platform/render/text/Pictograms.h"

#include <set>

#include <gtest/gtest.h>

#include "TextFixture.h"

namespace platform {
namespace {

struct Ink {
    int covered = 0;      // pixels more than half covered
    int clearCorners = 0; // of the four corner pixels, the transparent ones
};

// Reads one byte a pixel, so callers must check for a single channel first. In a bitmap one pixel
// wide the corners coincide and clearCorners cannot reach 4.
Ink InkOf(const Bitmap& bitmap)
{
    Ink ink;
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < bitmap.Width; ++x) {
            const std::uint8_t coverage = bitmap.Pixels[static_cast<std::size_t>(y) * bitmap.Width + x];
            ink.covered += coverage > 128;
            const bool corner = (x == 0 || x == bitmap.Width - 1) && (y == 0 || y == bitmap.Height - 1);
            ink.clearCorners += corner && coverage == 0;
        }
    return ink;
}

TEST(Pictograms, EveryPictogramDrawsTheCoverageOfAGlyphOfTheAskedSize)
{
    // The result is dropped: the call loads the shared fonts, or aborts with the reason, before
    // anything is rendered.
    TestFonts();
    std::set<std::vector<std::uint8_t>> distinct;
    // Value 0 is left out, hence PictogramCount - 1 in the final count.
    for (int i = 1; i < PictogramCount; ++i) {
        const auto glyph = static_cast<Pictogram>(i);
        for (const int size : {16, 64, 150}) {
            const auto bitmap = RenderPictogram(glyph, size);
            ASSERT_TRUE(bitmap) << PictogramName(glyph);
            ASSERT_EQ(bitmap->Width, size) << PictogramName(glyph);
            ASSERT_EQ(bitmap->Height, size) << PictogramName(glyph);
            ASSERT_EQ(bitmap->Channels, 1) << PictogramName(glyph); // coverage alone, drawn as white
            ASSERT_EQ(bitmap->Pixels.size(), static_cast<std::size_t>(size) * size);
            const Ink ink = InkOf(*bitmap);
            // Inked well, yet a glyph and not a filled square.
            EXPECT_GT(ink.covered, size * size / 10) << PictogramName(glyph) << " at " << size;
            // At size 16 the two bounds together admit 26 to 229 covered pixels out of 256.
            EXPECT_LT(ink.covered, size * size * 9 / 10) << PictogramName(glyph) << " at " << size;
            EXPECT_EQ(ink.clearCorners, 4) << PictogramName(glyph) << " at " << size;
            // Only one size goes into the set, as the same glyph at another size would count as a
            // different bitmap.
            if (size == 64)
                distinct.insert(bitmap->Pixels);
        }
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(PictogramCount - 1)); // no two look the same
}

TEST(Pictograms, AreCachedByGlyphAndSize)
{
    const auto first = RenderPictogram(Pictogram::Shield, 48);
    // Pointers are compared, so equality means the very same bitmap and not merely equal pixels.
    EXPECT_EQ(RenderPictogram(Pictogram::Shield, 48), first);
    EXPECT_NE(RenderPictogram(Pictogram::Shield, 49), first);
    EXPECT_NE(RenderPictogram(Pictogram::Lock, 48), first);
    EXPECT_EQ(RenderPictogram(Pictogram::None, 48), nullptr);
    EXPECT_EQ(RenderPictogram(Pictogram::Shield, 0), nullptr);
}

TEST(Pictograms, TheCoinIsADiscWithItsSignCutOut)
{
    const auto coin = RenderPictogram(Pictogram::Coin, 100);
    ASSERT_TRUE(coin);
    const auto alphaAt = [&](int x, int y) { return coin->Pixels[static_cast<std::size_t>(y) * 100 + x]; };
    EXPECT_EQ(alphaAt(50, 12), 255); // the rim
    EXPECT_EQ(alphaAt(12, 50), 255);
    EXPECT_EQ(alphaAt(2, 2), 0); // outside the disc
    int cut = 0;                 // the sign shows through the face
    // At least 3 of these 30 pixels on the middle row must be nearly clear.
    for (int x = 35; x < 65; ++x)
        cut += alphaAt(x, 50) < 64;
    EXPECT_GT(cut, 2);
}

} // namespace
} // namespace platform
