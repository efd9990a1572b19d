/*
 * Plays a list of scene changes frame by frame into the window and compares the pictures of two
 * renderer modes. Build puts up a new scene and hands back pointers to the objects the changes
 * need; Play applies each change, draws, reads the window back and checks how much of the world
 * the renderer reports as redrawn. The test then pairs the two runs' pictures by index. Changes
 * pile up within a run, so each moment starts from what its predecessors left, and moving or
 * dropping one alters what later ones show.
 */
#include <functional>
#include <vector>

#include "platform/effects/ParticleEffect.h"
#include "platform/effects/Trail.h"
#include "platform/render/ReadPixels.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"

namespace render_test {

namespace {

// A corner of the test context's window: drawn into it, the world is kept between frames unless drawn
// whole. Large enough that the menu over it counts as opaque, which the whole frame does not shade under.
constexpr glm::ivec2 WindowSize{128, 128};
// Narrower at the same height. It reaches the frames through Stage::Size, which Play uses for both
// the draw and the read, so the two agree.
constexpr glm::ivec2 Resized{96, 128};

constexpr glm::vec4 Red{0.9f, 0.15f, 0.15f, 1.0f};
constexpr glm::vec4 Brick{0.7f, 0.35f, 0.2f, 1.0f};
constexpr glm::vec4 Roof{0.3f, 0.3f, 0.5f, 1.0f};

// A 4 by 4 bitmap of one colour: 16 pixels of four bytes, 64 bytes in all. Each call makes a new
// bitmap, so a changed colour arrives as another object, not as edited pixels.
std::shared_ptr<platform::Bitmap> Plain(glm::u8vec4 colour)
{
    auto bitmap = std::make_shared<platform::Bitmap>();
    bitmap->Width = bitmap->Height = 4;
    for (int i = 0; i < 16; ++i)
        bitmap->Pixels.insert(bitmap->Pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    return bitmap;
}

} // namespace

// The same scripted moments drawn twice through one renderer, once with the world kept between frames and
// once with every frame drawn whole: each frame must come out alike. Each moment is one input the kept
// world must notice.
class WholeFramesTest : public RenderFixture {
protected:
    // What the moments move: a plot with a house, a die that rolls with sparks and a trail, a menu.
    struct Stage {
        // These point into the scene of the current engine. Build replaces that engine, so a Stage
        // from an earlier Build must not be used afterwards.
        platform::Camera* Camera = nullptr;
        platform::DirectionalLight* Light = nullptr;
        platform::MeshRenderer* Die = nullptr;
        platform::ParticleEffect* Sparks = nullptr;
        platform::Trail* Trail = nullptr;
        platform::MeshRenderer* Growing = nullptr;
        platform::MeshRenderer* Next = nullptr;
        platform::SceneObject* Menu = nullptr;
        glm::ivec2 Size = WindowSize;
    };

    // InPart set to false makes no claim: such a moment may be redrawn in part or whole, and only
    // its pictures are checked.
    struct Moment {
        const char* Name;
        int Frames;
        std::function<void(Stage&, int frame)> Change; // before each of its frames
        bool InPart;                                   // kept, at least one of its frames is drawn again only in part
    };

    // A fresh scene of the stage, so that both ways start alike.
    Stage Build()
    {
        // Destroys the old engine before the new one is constructed; the assignment alone would
        // have both alive for a while.
        engine.reset();
        engine = std::make_unique<platform::Engine>(
            Engine(), std::vector<platform::SceneBuilder>{[](platform::Scene&) {}});
        engine->Boot(0);
        engine->SetScreenSize(WindowSize);
        scene().ClearColor = Clear;
        Stage stage;
        stage.Camera = &AddCamera({0, 7, -9}, {35, 0, 0});
        stage.Camera->ShadowCentre = glm::vec3(0.0f);
        stage.Camera->ShadowExtent = 8.0f;
        stage.Light = &AddLight({50, 30, 0});
        AddGround(24);
        AddBox("Wall", {2, 1, 2}, {3, 2, 2}, Brick);
        AddBox("Roof", {2, 2.5f, 2}, {3.2f, 1, 2.2f}, Roof);
        stage.Growing = &AddBox("Chimney", {3, 3, 2.5f}, glm::vec3(0.4f), Brick);
        stage.Next = &AddBox("Door", {1.2f, 0.5f, 0.9f}, {0.6f, 1, 0.2f}, Roof);
        // Hidden until the second frame of the hold-to-build moment.
        stage.Next->Object().SetActive(false);
        AddBox("Neighbour", {12, 1, 2}, {3, 2, 2}, Brick);
        stage.Die = &AddBox("Die", {-3, 0.5f, -1}, glm::vec3(1.0f), glm::vec4(1.0f));
        platform::SceneObject& die = stage.Die->Object();
        stage.Trail = &die.AddComponent<platform::Trail>();
        stage.Trail->StartWidth = 0.4f;
        stage.Trail->StartColour = {1.0f, 0.9f, 0.3f, 1.0f};
        auto& sparks = scene().CreateObject("Sparks");
        sparks.GetNode().SetLocalPosition({-2, 1, -1});
        stage.Sparks = &sparks.AddComponent<platform::ParticleEffect>();
        stage.Sparks->Settings.StartSize = 0.5f;
        stage.Sparks->Settings.Lifetime = {0.3f, 0.5f};
        stage.Sparks->Settings.StartColour = {1.0f, 0.8f, 0.2f, 1.0f};

        // A menu that covers the lower half of the view when open.
        auto& canvas = scene().CreateObject("Canvas");
        canvas.AddComponent<platform::Canvas>();
        stage.Menu = &scene().CreateObject("Menu", &canvas);
        stage.Menu->AddComponent<platform::RectNode>().AnchorAt({0.0f, 0.0f}, {1080, 960});
        stage.Menu->GetNode().SetLocalPosition({0, 960, 0});
        stage.Menu->AddComponent<platform::Image>().SetColour({0.95f, 0.9f, 0.8f, 1.0f});
        stage.Menu->SetActive(false);
        return stage;
    }

    // Draws every moment's frames into the window, the way the settings say; the pictures in order.
    std::vector<platform::Bitmap> Play(const std::vector<Moment>& moments, platform::FrameDrawing frames)
    {
        // The renderer outlives both runs, so the mode has to be set anew at the start of each.
        renderer->Settings.Frames = frames;
        Stage stage = Build();
        std::vector<platform::Bitmap> pictures;
        for (const Moment& moment : moments) {
            bool inPart = false;
            for (int frame = 0; frame < moment.Frames; ++frame) {
                // Runs before the draw, so a moment's frame 0 already shows its change.
                moment.Change(stage, frame);
                platform::OffscreenTarget::BindWindow();
                renderer->Draw(scene(), stage.Size);
                // EXPECT, because a fatal ASSERT needs a function that returns void. The run also
                // goes on after a failure, so both runs still yield equally many pictures.
                EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << moment.Name;
                pictures.push_back(platform::ReadPixels(stage.Size));
                const double redrawn = renderer->LastFrame().WorldRedrawn;
                if (frames == platform::FrameDrawing::Whole) {
                    EXPECT_EQ(redrawn, 1.0) << moment.Name << ": drawn whole, nothing is kept";
                }
                // One frame below 1.0 is enough: shares of 1.0, 1.0 and 0.4 pass, while 1.0
                // throughout fails a moment marked InPart.
                inPart = inPart || redrawn < 1.0;
            }
            if (frames == platform::FrameDrawing::KeepWorld && moment.InPart) {
                EXPECT_TRUE(inPart) << moment.Name << ": the kept world was not in use";
            }
        }
        return pictures;
    }
};

TEST_F(WholeFramesTest, EveryMomentLooksTheSameKeptOrDrawnWhole)
{
    auto still = [](Stage&, int) {};
    const std::vector<Moment> moments = {
        {"the first frames", 3, still, false},
        {"a roll with sparks and trails", 5,
            [](Stage& s, int frame) {
                platform::Node& die = s.Die->Object().GetNode();
                // From x = -3 the die goes to -2.5 on frame 0 and reaches -0.5 on frame 4.
                die.SetLocalPosition({-3.0f + 0.5f * static_cast<float>(frame + 1), 0.5f, -1.0f});
                die.SetLocalEulerAngles({30.0f * static_cast<float>(frame), 0, 20.0f * static_cast<float>(frame)});
                // Fixed time steps instead of a clock, so both runs reach the same ages on the
                // same frame.
                s.Trail->Advance(1.0 / 60.0);
                if (frame == 0)
                    s.Sparks->Emit(6);
                s.Sparks->Advance(1.0 / 60.0);
            },
            true},
        {"the die rests as the sparks and the trail die out", 4,
            [](Stage& s, int frame) {
                // The roll left the sparks 5/60 s old, about 0.08. Steps of 0.2 bring them to
                // 0.28, 0.48 and 0.68, so with lifetimes of 0.3 to 0.5 they go out over the second
                // and third frames.
                s.Trail->Advance(0.2);
                s.Sparks->Advance(0.2);
                // No later moment advances the trail, so any rest of it would linger in their
                // pictures.
                if (frame == 3)
                    s.Trail->Clear();
            },
            true},
        {"hold-to-build: objects grow", 4,
            [](Stage& s, int frame) {
                s.Growing->Object().GetNode().SetLocalScale(glm::vec3(1.0f + 0.5f * static_cast<float>(frame)));
                if (frame == 1)
                    s.Next->Object().SetActive(true);
                // Frame 0 scales the door to 0.25 while it is still hidden; it first shows at 0.5
                // on frame 1 and ends at 1.
                s.Next->Object().GetNode().SetLocalScale(glm::vec3(0.25f * static_cast<float>(frame + 1)));
            },
            true},
        {"a camera drag", 5,
            [](Stage& s, int frame) {
                // Turns to 4, 8 and 12 degrees, then holds for two frames, so both a moving and a
                // resting camera are compared. The later moments keep the 12 degrees.
                if (frame < 3)
                    s.Camera->GetNode().SetLocalEulerAngles({35, 4.0f * static_cast<float>(frame + 1), 0});
            },
            false},
        {"a menu opens over the world, and the die moves under it", 5,
            [](Stage& s, int frame) {
                s.Menu->SetActive(true);
                // Moved once the menu has been open for three frames. The next moment closes the
                // menu and so shows whether the kept world has the die in its new place.
                if (frame == 3)
                    s.Die->Object().GetNode().SetLocalPosition({-1, 0.5f, -3});
            },
            true},
        {"the menu closes", 3, [](Stage& s, int) { s.Menu->SetActive(false); }, true},
        {"a picture changes on a mesh", 4,
            [](Stage& s, int frame) {
                // Changes on frames 0 and 2 leave frames 1 and 3 unchanged, so each picture is
                // also compared on a frame where nothing moved.
                if (frame == 0)
                    s.Die->Material.Picture = platform::Picture::Of(Plain({40, 60, 220, 255}));
                if (frame == 2)
                    s.Die->Material.Picture = platform::Picture::Of(Plain({220, 60, 40, 255}));
            },
            true},
        {"the light", 4,
            [](Stage& s, int frame) {
                if (frame == 0)
                    s.Light->GetNode().SetLocalEulerAngles({60, 10, 0});
                if (frame == 1)
                    s.Light->Intensity = 0.7f;
            },
            false},
        {"the clear colour", 4,
            [this](Stage& s, int frame) {
                // Asks the fixture for the scene on each call, since the second run has another
                // one; a reference captured here would outlive its scene.
                if (frame == 0)
                    scene().ClearColor = {0.4f, 0.6f, 0.9f, 1.0f};
                if (frame == 2)
                    s.Camera->ClearColour = glm::vec4(0.9f, 0.7f, 0.5f, 1.0f);
            },
            false},
        {"and a last box changes colour", 3, [](Stage& s, int) { s.Growing->SetColour(Red); }, true},
        {"the street's ride", 6,
            [](Stage& s, int frame) {
                // The camera stops at x = 10 on frame 3, near the neighbour at x = 12, and the
                // last two frames hold there.
                if (frame < 4)
                    s.Camera->GetNode().SetLocalPosition({2.5f * static_cast<float>(frame + 1), 7, -9});
            },
            false},
        {"a resize", 4, [](Stage& s, int) { s.Size = Resized; }, false},
    };

    // Both runs can share one list because its functions keep no state of their own: what they
    // change lives in the stage and its scene.
    const std::vector<platform::Bitmap> kept = Play(moments, platform::FrameDrawing::KeepWorld);
    const std::vector<platform::Bitmap> whole = Play(moments, platform::FrameDrawing::Whole);
    // Fatal, since the loop below indexes both vectors with one counter.
    ASSERT_EQ(kept.size(), whole.size());
    // Runs on across moments, in the order Play stored the pictures: after the three first frames,
    // the roll's frame 0 is at index 3.
    std::size_t at = 0;
    for (const Moment& moment : moments)
        for (int frame = 0; frame < moment.Frames; ++frame, ++at)
            EXPECT_EQ(Difference(kept[at], whole[at], 2), "") << moment.Name << ", frame " << frame;
}

} // namespace render_test
