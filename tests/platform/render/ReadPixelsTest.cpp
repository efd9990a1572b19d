/*
 * Writes small bitmaps to a temporary folder and checks the result from the file's raw bytes,
 * without a PNG decoder. Good input must leave exactly one file with the right size in its header;
 * bad input must give a one-line error and leave the folder empty. Each test has its own folder,
 * so whatever is found there came from WritePng.
 */
#include "platform/render/ReadPixels.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace render_test {

namespace {

// The first channel steps by 40 and wraps at 256, so pixel 7 holds 280 - 256 = 24.
platform::Bitmap Checker(int width, int height)
{
    platform::Bitmap bitmap{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        bitmap.Pixels.insert(bitmap.Pixels.end(), {static_cast<std::uint8_t>(i * 40), 200, 30, 255});
    return bitmap;
}

// The caller must make sure that four bytes follow `at`. The cast keeps a byte above 0x7F from
// turning negative and spoiling the higher bits.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

} // namespace

TEST(WritePng, WritesAPngOfTheBitmapsSize)
{
    testing_support::TempDir dir;
    const auto path = dir.Path() / "shot.png";
    std::string error;
    ASSERT_TRUE(platform::WritePng(path, Checker(7, 3), error)) << error;
    const std::string file = testing_support::ReadFile(path);
    // The 8-byte signature and the 25-byte IHDR chunk make 33. Stopping here on a shorter file
    // keeps the fixed offsets below in range: type at 12, width at 16, height at 20.
    ASSERT_GT(file.size(), 33u);
    EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(file.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian(file, 16), 7u);
    EXPECT_EQ(BigEndian(file, 20), 3u);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(WritePng, RefusesWithOneSentenceAndWritesNothing)
{
    testing_support::TempDir dir;
    platform::Bitmap torn = Checker(4, 4);
    // 4 x 4 pixels need 64 bytes; this leaves 63.
    torn.Pixels.pop_back();
    struct Case {
        const char* Name;
        std::filesystem::path Path;
        platform::Bitmap Bitmap;
    };
    for (const Case& c : {Case{"short of bytes", dir.Path() / "torn.png", torn},
             Case{"empty", dir.Path() / "empty.png", platform::Bitmap{}},
             Case{"no such folder", dir.Path() / "missing" / "shot.png", Checker(2, 2)}}) {
        std::string error;
        EXPECT_FALSE(platform::WritePng(c.Path, c.Bitmap, error)) << c.Name;
        EXPECT_NE(error.find(c.Path.string()), std::string::npos) << c.Name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.Name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

} // namespace render_test
