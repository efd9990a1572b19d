/*
 * Packs pixel bytes, unpacks them again and expects the very same bytes back, for four channels
 * and for one. The second test follows a painted Bitmap: painting ahead leaves Pixels empty, and
 * Ready() then gives the full bytes without running the painter again.
 */
#include "platform/render/PixelRuns.h"

#include <gtest/gtest.h>

#include "platform/render/BitmapPainting.h"
#include "platform/render/Picture.h"

namespace platform {
namespace {

std::vector<std::uint8_t> Repeat(std::vector<std::uint8_t> pixel, std::size_t times)
{
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < times; ++i)
        out.insert(out.end(), pixel.begin(), pixel.end());
    return out;
}

TEST(PixelRuns, UnpackGivesBackWhatWasPacked)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> pixels;
        int channels;
    };
    // Three equal pixels, fifty that each differ from the one before, then seven equal, so packing
    // has to change between runs and singles. The last channel peaks at 49 * 5 = 245 and still
    // fits a byte.
    std::vector<std::uint8_t> mixed = Repeat({0, 0, 0, 0}, 3);
    for (std::uint8_t i = 0; i < 50; ++i)
        mixed.insert(mixed.end(), {i, 255, 0, static_cast<std::uint8_t>(i * 5)});
    const std::vector<std::uint8_t> more = Repeat({9, 8, 7, 255}, 7);
    mixed.insert(mixed.end(), more.begin(), more.end());
    const Case cases[] = {
        {"nothing", {}, 4},
        {"one pixel", {1, 2, 3, 4}, 4},
        {"a run longer than one length holds", Repeat({10, 20, 30, 255}, 70000), 4},
        {"runs and single pixels mixed", mixed, 4},
        {"one channel", Repeat({0}, 300), 1},
    };
    for (const Case& c : cases) {
        const PixelRuns runs = PixelRuns::Pack(c.pixels, c.channels);
        EXPECT_EQ(runs.Unpack(), c.pixels) << c.name;
    }
    EXPECT_EQ(PixelRuns::Pack(Repeat({1, 1, 1, 1}, 1000), 4).Bytes.size(), 6u); // one run
}

// A bitmap painted ahead waits packed and comes back pixel for pixel when first needed, painted once.
TEST(PixelRuns, APicturePaintedAheadIsTheSameWhenFirstNeeded)
{
    int paints = 0;
    std::vector<std::uint8_t> face = Repeat({200, 100, 50, 255}, 64 * 30);
    // Must come before the lambda below, which copies face. Pixel 70 in a picture 64 wide is x 6,
    // y 1; only its first channel changes, from 200 to 0.
    face[4 * 70] = 0; // an edge pixel among the runs
    const auto bitmap = Bitmap::Painted(64, 30, [&paints, face] {
        ++paints;
        return face;
    });
    painting::PaintIfNever(*bitmap); // as a worker painting ahead does
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(bitmap->Pixels.empty()); // waiting packed
    EXPECT_EQ(bitmap->Ready(), face);
    EXPECT_EQ(paints, 1);
}

} // namespace
} // namespace platform
