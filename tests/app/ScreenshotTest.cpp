#include <gtest/gtest.h>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "support/Process.h"
#include "support/TempDir.h"
#include "support/XvfbDisplay.h"

namespace {

using testing_support::RunProcess;
using testing_support::TempDir;

struct Picture {
    int width = 0;
    int height = 0;
    std::set<std::uint32_t> colours;
};

Picture Load(const std::filesystem::path& file)
{
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!pixels)
        return picture;
    for (int i = 0; i < picture.width * picture.height; ++i) {
        const unsigned char* p = pixels + static_cast<ptrdiff_t>(i) * 4;
        picture.colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
    }
    stbi_image_free(pixels);
    return picture;
}

TEST(ScreenshotTest, EverySceneDrawsAPortraitPicture)
{
    testing_support::XvfbDisplay display;
    if (display.Missing())
        GTEST_SKIP() << display.Problem();
    ASSERT_TRUE(display.Ready()) << display.Problem();

    // The launch scene moves on after its splash, so it is pictured early.
    const std::pair<int, const char*> runs[] = {{0, "0.5"}, {1, "1.5"}, {2, "1.5"}, {3, "1.5"}};
    for (const auto& [scene, seconds] : runs) {
        TempDir dir;
        const auto shot = dir.Path() / "shot.png";
        const auto run = RunProcess({ROLLHOUSE_BINARY, "--scene", std::to_string(scene), "--seconds", seconds,
                                        "--data-dir", dir.Path().string(), "--screenshot", shot.string()},
            {"ASAN_OPTIONS=detect_leaks=0"}); // the X and GL drivers keep memory to the end
        ASSERT_EQ(run.exitCode, 0) << "scene " << scene << ": " << run.err;
        const Picture picture = Load(shot);
        EXPECT_EQ(picture.width, 540) << "scene " << scene;
        EXPECT_EQ(picture.height, 960) << "scene " << scene;
        // A blank or one-colour window means nothing was drawn; a drawn scene has shading and text.
        EXPECT_GT(picture.colours.size(), 64u) << "scene " << scene;
    }
}

// A picture at the end of a run is of the scene itself, however little of the run there was: on a slow
// machine (a cold shader cache) the first frames can take the whole run, or still show the fade cover.
TEST(ScreenshotTest, AScreenshotOfARunWithNoTimeLeftIsStillOfTheDrawnScene)
{
    testing_support::XvfbDisplay display;
    if (display.Missing())
        GTEST_SKIP() << display.Problem();
    ASSERT_TRUE(display.Ready()) << display.Problem();
    for (const char* scene : {"0", "1"}) {
        TempDir dir;
        const auto shot = dir.Path() / "shot.png";
        const auto run = RunProcess({ROLLHOUSE_BINARY, "--scene", scene, "--seconds", "0", "--data-dir",
                                        dir.Path().string(), "--screenshot", shot.string()},
            {"ASAN_OPTIONS=detect_leaks=0"});
        ASSERT_EQ(run.exitCode, 0) << "scene " << scene << ": " << run.err;
        EXPECT_GT(Load(shot).colours.size(), 64u) << "scene " << scene;
    }
}

// The window opens at the size asked for, landscape too, and never below the smallest size at which every
// text stays readable.
TEST(ScreenshotTest, TheWindowTakesTheSizeAskedButNeverLessThanTheMinimum)
{
    testing_support::XvfbDisplay display;
    if (display.Missing())
        GTEST_SKIP() << display.Problem();
    ASSERT_TRUE(display.Ready()) << display.Problem();

    struct Case {
        const char* asked;
        int width, height;
    };
    for (const Case c : {Case{"1280x720", 1280, 720}, Case{"200x300", 405, 720}, Case{"1000x500", 1000, 720}}) {
        TempDir dir;
        const auto shot = dir.Path() / "shot.png";
        const auto run = RunProcess({ROLLHOUSE_BINARY, "--scene", "1", "--seconds", "0.5", "--window", c.asked,
                                        "--data-dir", dir.Path().string(), "--screenshot", shot.string()},
            {"ASAN_OPTIONS=detect_leaks=0"});
        ASSERT_EQ(run.exitCode, 0) << c.asked << ": " << run.err;
        const Picture picture = Load(shot);
        EXPECT_EQ(picture.width, c.width) << c.asked;
        EXPECT_EQ(picture.height, c.height) << c.asked;
        EXPECT_GT(picture.colours.size(), 64u) << c.asked;
    }
}

} // namespace
