/*
 * Checks the OpenGL wrappers against a live context: shader build errors, a triangle drawn
 * offscreen and read back, size checks on textures and targets, and bitmaps whose pixels are
 * painted on demand. Each test starts from the fixture's context, because programs, meshes,
 * textures and targets all need a current one. Failures come back as an empty result plus a
 * message in an error string, and the tests check both.
 */
#include <gtest/gtest.h>

#include "platform/render/GlTestContext.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/ReadPixels.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTexture.h"

namespace render_test {

namespace {

// Positions pass through as clip space, so a test can work out which pixels a triangle covers
// without any camera.
constexpr const char* FlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition, 1.0); }
)";

constexpr const char* FlatFragment = R"(#version 330 core
precision mediump float;
uniform vec4 uColour;
out vec4 fragColour;
void main() { fragColour = uColour; }
)";

// GoogleTest builds a fresh fixture for each test, so no GL state carries over. A skip or fatal
// failure in SetUp also keeps the test body from running without a context.
class GlUtilities : public ::testing::Test {
protected:
    void SetUp() override { RENDER_TEST_NEED_GL(context); }
    GlTestContext context;
};

} // namespace

TEST_F(GlUtilities, ShaderErrorsAreOneSentenceWithTheDriversLog)
{
    std::string error;
    EXPECT_FALSE(
        platform::GlProgram::Create("the test pass", FlatVertex, "#version 330 core\nvoid main() { oops; }\n", error));
    EXPECT_NE(error.find("fragment shader of the test pass"), std::string::npos) << error;
    EXPECT_NE(error.find("oops"), std::string::npos) << error;
    // Driver logs usually span several lines, so the message has to be joined into one.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;

    // Cleared so that the next check can only match text from the second call.
    error.clear();
    EXPECT_FALSE(
        platform::GlProgram::Create("the test pass", "#version 330 core\nvoid main() { x }", FlatFragment, error));
    EXPECT_NE(error.find("vertex shader"), std::string::npos) << error;
}

TEST_F(GlUtilities, ProgramAndMeshDrawIntoAnOffscreenTarget)
{
    std::string error;
    auto program = platform::GlProgram::Create("the test pass", FlatVertex, FlatFragment, error);
    ASSERT_TRUE(program) << error;
    // -1 is OpenGL's own answer for a uniform the program doesn't have.
    EXPECT_EQ(program->Location("uNothing"), -1);

    // A triangle over the left half only (in clip space, x from -1 to 0).
    platform::Mesh mesh;
    // The slanted edge runs from x = 0 at the bottom to x = -0.5 at the top, so both left corner
    // pixels are well inside.
    mesh.Positions = {{-1, -1, 0}, {-1, 3, 0}, {0, -1, 0}};
    mesh.Indices = {0, 1, 2};
    auto gpu = platform::GlMesh::Create(mesh);
    auto target = platform::OffscreenTarget::Create({8, 4}, error);
    ASSERT_TRUE(target) << error;
    target->Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // With culling and depth testing off, neither the winding nor the depth can hide the triangle.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    program->Use();
    program->Set("uColour", glm::vec4(1, 0, 0, 1));
    gpu->Draw();
    const platform::Bitmap picture = target->Read();
    // Four bytes a pixel: pixel (column, row) starts at (row * 8 + column) * 4, and that byte is
    // its red.
    ASSERT_EQ(picture.Pixels.size(), 8u * 4u * 4u);
    EXPECT_EQ(picture.Pixels[0], 255);           // top left is red
    EXPECT_EQ(picture.Pixels[7 * 4], 0);         // top right is not
    EXPECT_EQ(picture.Pixels[(3 * 8) * 4], 255); // bottom left is red
}

TEST_F(GlUtilities, TexturesAndTargetsRefuseBadSizes)
{
    std::string error;
    // One byte short of the 2 * 2 * 4 = 16 needed.
    platform::Bitmap torn{2, 2, std::vector<std::uint8_t>(15)};
    EXPECT_FALSE(platform::GlTexture::Create(torn, error));
    EXPECT_NE(error.find("2 x 2"), std::string::npos) << error;

    platform::Bitmap good{3, 1, std::vector<std::uint8_t>(12, 255)};
    auto texture = platform::GlTexture::Create(good, error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->Size(), glm::ivec2(3, 1));
    EXPECT_FALSE(texture->Update(torn));
    // An update may change the size, as long as the bytes match it: 1 * 5 * 4 = 20.
    EXPECT_TRUE(texture->Update(platform::Bitmap{1, 5, std::vector<std::uint8_t>(20, 0)}));
    EXPECT_EQ(texture->Size(), glm::ivec2(1, 5));

    error.clear();
    EXPECT_FALSE(platform::OffscreenTarget::Create({0, 10}, error));
    EXPECT_NE(error.find("0 x 10"), std::string::npos) << error;
}

// A painted bitmap is painted only when its pixels are first needed, once, and lets them go once they are on
// the GPU; asked again, it paints them afresh. One painted wrong (too few bytes) makes no texture.
TEST_F(GlUtilities, PaintedBitmapsArePaintedWhenUploadedAndLetGoAfter)
{
    int paints = 0;
    const auto bitmap = platform::Bitmap::Painted(2, 1, [&paints] {
        ++paints;
        return std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255};
    });
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(bitmap->Pixels.empty());
    EXPECT_EQ(bitmap->Ready().size(), 8u);
    // The second call reuses the pixels of the first, so the count stays at one.
    EXPECT_EQ(bitmap->Ready().size(), 8u);
    EXPECT_EQ(paints, 1);

    std::string error;
    const auto texture = platform::GlTexture::Create(*bitmap, error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->Size(), glm::ivec2(2, 1));
    EXPECT_TRUE(bitmap->Pixels.empty());
    EXPECT_EQ(bitmap->Ready()[4], 0);
    // Two, not three: the upload used the pixels already painted, and only the call after it
    // painted again.
    EXPECT_EQ(paints, 2);

    const auto torn = platform::Bitmap::Painted(2, 2, [] { return std::vector<std::uint8_t>(15); });
    EXPECT_FALSE(platform::GlTexture::Create(*torn, error));
    EXPECT_NE(error.find("15 bytes"), std::string::npos) << error;
}

} // namespace render_test
