#include <atomic>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/loop/WindowLoop.h"
#include "platform/render/GlTestContext.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiQuery.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace render_test {

namespace {

// Frames in a row that presented nothing: the view has come to rest.
constexpr int RestFrames = 3;
// A view that has not rested after this many frames never will.
constexpr int MostFramesToRest = 1200;

// The main scene in the test's window, run by the window's own loop, with a player who has rolled before
// (no tutorial hand taps) and for whom the dice view is open to tap. Each step but the first waits for the
// view to rest, makes one change before a frame, and says how many of the frames from that one on must be
// presented, or must not be.
class WindowLoopTest : public ::testing::Test {
protected:
    struct Step {
        const char* Name;
        std::function<void(testing_support::HeadlessGame&)> Change;
        int Presented; // frames from the change on that must each be presented
        int Still = 0; // or frames from the change on of which none may be
        bool AfterRest = true; // made once the view rests; the building view turns and never does
    };

    void SetUp() override
    {
        RENDER_TEST_NEED_GL(context);
        std::string error;
        renderer = platform::Renderer::Create(error);
        ASSERT_TRUE(renderer) << error;
        std::ofstream(data.Path() / "settings.json")
            << R"({"Step1DiceEnabled": 1, "Step2DiceEnabled": 1, "GoToDiceModeStep": 1, "GoToBuildingModeStep": 1,)"
               R"( "DiceLvl": 1})";
    }

    void TearDown() override { renderer.reset(); }

    // Runs the steps in order; each failure names its step.
    void Play(testing_support::HeadlessGame& game, const std::vector<Step>& steps)
    {
        std::size_t at = 0;
        int unpresented = 0;  // frames in a row not presented, up to the last one
        int waited = 0;       // frames this step waited for the view to rest
        int sinceChange = -1; // frames of this step run since its change; -1 before it
        int presents = 0;
        int presentsBefore = 0;
        platform::WindowRun run;
        run.Draw = [this](platform::Scene& scene, glm::ivec2 size) { renderer->Draw(scene, size); };
        run.Presented = [&presents] { ++presents; };
        run.BeforeFrame = [&](double) {
            const bool presented = presents != presentsBefore;
            presentsBefore = presents;
            unpresented = presented ? 0 : unpresented + 1;
            if (at == steps.size())
                return false;
            const Step& step = steps[at];
            if (sinceChange >= 0) {
                // The frame before this one belongs to the step.
                if (sinceChange < step.Presented) {
                    EXPECT_TRUE(presented) << step.Name << ": frame " << sinceChange << " after the change was not presented";
                } else if (sinceChange < step.Still) {
                    EXPECT_FALSE(presented) << step.Name << ": frame " << sinceChange << " was presented at rest";
                }
                if (++sinceChange < std::max(step.Presented, step.Still))
                    return true;
                ++at;
                sinceChange = -1;
                waited = 0;
                return at < steps.size();
            }
            if (step.AfterRest && unpresented < RestFrames) {
                if (++waited > MostFramesToRest) {
                    ADD_FAILURE() << steps[at].Name << ": the view never came to rest before it";
                    return false;
                }
                return true;
            }
            step.Change(game);
            sinceChange = 0;
            return true;
        };
        const std::atomic<bool> stop{false};
        platform::RunWindow(game.Engine(), context.Window(), run, stop);
        EXPECT_EQ(at, steps.size()) << "the run ended early";
    }

    static void Tap(testing_support::HeadlessGame& game, const char* control)
    {
        platform::QueueTap(game.Engine(), game.Object(control));
    }

    GlTestContext context;
    testing_support::TempDir data;
    std::unique_ptr<platform::Renderer> renderer;
};

} // namespace

TEST_F(WindowLoopTest, AStillDiceViewPresentsNothingAndEveryKindOfChangeIsPresented)
{
    RENDER_TEST_NEED_GL(context);
    testing_support::HeadlessGame game(1, data.Path());
    const auto nothing = [](testing_support::HeadlessGame&) {};
    // A tween far longer than the frames it is watched for, whatever their pace: a frame moves it 0.25 s at most.
    const auto grow = [](testing_support::HeadlessGame& g) {
        platform::SceneObject& money = g.Object("MoneyTxt");
        auto* animator = money.GetComponent<platform::Animator>();
        if (!animator) {
            animator = &money.AddComponent<platform::Animator>();
            platform::AnimationClip clip;
            clip.ScaleTrack("", {{0.0, glm::vec3(1.0f)}, {10.0, glm::vec3(1.5f)}, {10.1, glm::vec3(1.0f)}});
            animator->AddState("Grow", std::move(clip));
        }
        animator->Play("Grow");
    };
    // Sparks in the tray that live longer than the frames watched.
    const auto sparks = [](testing_support::HeadlessGame& g) {
        platform::ParticleSettings settings;
        settings.Lifetime = {30.0f, 30.0f};
        settings.StartSize = 0.3f;
        auto& object = g.Scene().CreateObject("TestSparks");
        object.GetNode().SetPosition(g.Object("DiePoof0").GetNode().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
        object.AddComponent<platform::ParticleEffect>(settings).Emit(20);
    };
    Play(game, {
                   {"the dice view opens", [](auto& g) { Tap(g, "DiceViewButton"); }, 1, 0, false},
                   {"the dice view at rest", nothing, 0, 90},
                   {"a label's text", [](auto& g) { g.template Get<platform::Label>("MoneyTxt").Text = "12,345"; }, 1},
                   {"a node moved", [](auto& g) { g.Object("MoneyTxt").GetNode().SetLocalPosition({30, 0, 0}); }, 1},
                   {"a button pressed", [](auto& g) { platform::QueuePress(g.Engine(), g.Object("SettingsButton")); }, 1},
                   {"the press let go: its card opens",
                       [](auto& g) { platform::QueueRelease(g.Engine(), g.Object("SettingsButton")); }, 1},
                   {"the card at rest", nothing, 0, 30},
                   {"the card closed", [](auto& g) { Tap(g, "SettingsMenuClose"); }, 1},
                   {"a tween running", grow, 10},
                   {"the tween stopped, its node put back",
                       [](auto& g) {
                           g.Object("MoneyTxt").template GetComponent<platform::Animator>()->Stop();
                           g.Object("MoneyTxt").GetNode().SetLocalScale(glm::vec3(1.0f));
                       },
                       1, 0, false},
                   {"the world's effects", sparks, 10},
                   {"the effects gone", [](auto& g) { g.Scene().Destroy(*g.Scene().Find("TestSparks")); }, 1, 0, false},
                   {"at rest again", nothing, 0, 30},
               });
}

TEST_F(WindowLoopTest, AWindowExposedOrDrawnWholeDrawsEvenWhenStill)
{
    RENDER_TEST_NEED_GL(context);
    testing_support::HeadlessGame game(1, data.Path());
    Play(game, {
                   {"the dice view opens", [](auto& g) { Tap(g, "DiceViewButton"); }, 1, 0, false},
                   {"the window exposed", [this](auto&) { renderer->RedrawWindow(); }, 1},
                   {"every frame drawn whole",
                       [this](auto&) { renderer->Settings.Frames = platform::FrameDrawing::Whole; }, 30},
               });
}

} // namespace render_test
