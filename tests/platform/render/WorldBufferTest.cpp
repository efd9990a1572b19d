#include "platform/render/WorldBuffer.h"

#include <functional>

#include "platform/effects/Line.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/render/ReadPixels.h"
#include "platform/render/RenderFixture.h"

namespace render_test {

namespace {

// The test context's window, which is drawn through the kept world.
constexpr glm::ivec2 WindowSize{64, 64};

constexpr glm::vec4 Red{0.9f, 0.15f, 0.15f, 1.0f};
constexpr glm::vec4 Green{0.15f, 0.9f, 0.15f, 1.0f};

} // namespace

// The window's world is kept from frame to frame and drawn again only where it changed; each frame must
// come out as a whole frame of the same scene would, drawn by a second renderer into a target of its own.
class KeptWorldTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        std::string error;
        whole = platform::Renderer::Create(error);
        ASSERT_TRUE(whole) << error;
        wholeTarget = platform::OffscreenTarget::Create(WindowSize, error);
        ASSERT_TRUE(wholeTarget) << error;
    }

    void TearDown() override
    {
        wholeTarget.reset();
        whole.reset();
        RenderFixture::TearDown();
    }

    // Draws the scene into the window and whole into the other target; fails the step named `step` when they differ.
    void Compare(const std::string& step)
    {
        wholeTarget->Bind();
        whole->Draw(scene(), WindowSize);
        const platform::Bitmap expected = wholeTarget->Read();
        platform::OffscreenTarget::BindWindow();
        renderer->Draw(scene(), WindowSize);
        const platform::Bitmap kept = platform::ReadPixels(WindowSize);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << step;
        EXPECT_EQ(Difference(kept, expected, 0), "") << step;
    }

    std::unique_ptr<platform::Renderer> whole;
    std::unique_ptr<platform::OffscreenTarget> wholeTarget;
};

TEST_F(KeptWorldTest, EachFrameLooksAsIfDrawnWhole)
{
    // Seen from above and in front, over a ground that takes the shadows of two towers.
    auto& camera = AddCamera({0, 9, -9}, {45, 0, 0});
    camera.ShadowCentre = glm::vec3(0.0f);
    camera.ShadowExtent = 8.0f;
    AddLight({50, 30, 0});
    AddGround(16);
    auto& mover = AddBox("Mover", {-2, 1, 0}, {1, 2, 1}, Red);
    // One that leaves no shadow, so that only its own pixels tell that it went.
    auto& still = AddBox("Still", {2.5f, 0.5f, 2}, glm::vec3(1.0f), Green);
    still.Material.CastShadows = false;
    auto& newcomer = AddBox("Newcomer", {0, 0.5f, -3}, glm::vec3(1.0f), Green);
    newcomer.Object().SetActive(false);
    auto& line = scene().CreateObject("Line").AddComponent<platform::Line>();
    line.Width = 0.2f;
    line.Colour = {1, 1, 0, 1};
    line.SetPosition(0, {-3, 0.1f, -2});
    line.SetPosition(1, {-1, 0.1f, -2});
    auto& sparks = scene().CreateObject("Sparks");
    sparks.GetNode().SetLocalPosition({1, 2, -1});
    auto& effect = sparks.AddComponent<platform::ParticleEffect>();
    effect.Settings.StartSpeed = {0, 0};
    effect.Settings.StartSize = 0.8f;

    struct Step {
        const char* Name;
        std::function<void()> Change;
        bool OnlyPart; // drawn again only in part, which shows the kept world is in use
    };
    const Step steps[] = {
        {"the first frame", [] {}, false},
        {"the same again", [] {}, false},
        {"still, drawn whole once into the kept world", [] {}, false},
        {"a tower moves, and its shadow over the ground", [&] { mover.GetNode().SetLocalPosition({-1, 1, 0.5f}); }, true},
        {"it moves on", [&] { mover.GetNode().SetLocalPosition({0, 1, 1}); }, true},
        {"a box comes", [&] { newcomer.Object().SetActive(true); }, true},
        {"another goes", [&] { still.Object().SetActive(false); }, true},
        {"a box fades", [&] { newcomer.SetColour({Green.r, Green.g, Green.b, 0.5f}); }, true},
        {"it fades on", [&] { newcomer.SetColour({Green.r, Green.g, Green.b, 0.3f}); }, true},
        {"it changes colour", [&] { mover.SetColour(Green); }, true},
        {"sparks fly", [&] { effect.Emit(3); }, true},
        {"they go out and the line moves", [&] {
             effect.Clear();
             line.SetPosition(1, {0, 0.1f, -3});
         }, true},
        {"the line goes", [&] { line.SetEnabled(false); }, true},
        {"the camera moves", [&] { camera.GetNode().SetLocalPosition({0.5f, 9, -9}); }, false},
        {"it holds", [] {}, false},
        {"and holds", [] {}, false},
        {"the tower moves after it", [&] { mover.GetNode().SetLocalPosition({1, 1, -1}); }, true},
    };
    for (const Step& step : steps) {
        step.Change();
        Compare(step.Name);
        if (step.OnlyPart) {
            EXPECT_LT(renderer->LastFrame().WorldRedrawn, 1.0) << step.Name;
        }
    }
}

TEST(DirtyRegionTest, MergesWhatMeetsAndKeepsWithinTheView)
{
    platform::DirtyRegion region({100, 100});
    EXPECT_TRUE(region.Empty());
    region.Add({-10, -10, 5, 5});
    region.Add({4, 4, 10, 10}); // meets the first: one rectangle round both
    region.Add({50, 50, 60, 60});
    region.Add({200, 200, 300, 300}); // outside the view: nothing
    ASSERT_EQ(region.Rects().size(), 2u);
    EXPECT_EQ(region.Rects()[0], (platform::PixelRect{0, 0, 10, 10}));
    EXPECT_EQ(region.Rects()[1], (platform::PixelRect{50, 50, 60, 60}));
    // Past the most rectangles, the two nearest become one; past most of the view, all of it.
    for (int i = 0; i < platform::DirtyRegion::MaxRects; ++i)
        region.Add({20 * i, 80, 20 * i + 2, 82});
    EXPECT_LE(static_cast<int>(region.Rects().size()), platform::DirtyRegion::MaxRects);
    region.Add({0, 0, 90, 70});
    EXPECT_TRUE(region.Whole());
    EXPECT_EQ(region.Area(), 100 * 100);
}

} // namespace render_test
