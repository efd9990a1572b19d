/*
 * Steps an Animator through whole frames and compares what it poses, switches or calls with values
 * worked out from the elapsed time. A test fills the rig with children, clips and states in the
 * callback it hands to BootRig, advances the engine with Frames at 1/60 s a frame, then reads
 * nodes, flags or counters. The callbacks and clip events reach the test's locals by reference, so
 * those locals are declared before BootRig and have to outlive the frames that run.
 */
#include "AnimFixture.h"

#include <functional>

#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>

namespace anim_test {
namespace {

using platform::AnimationClip;
using platform::Ease;
using platform::SceneObject;

// Compares each component with an absolute tolerance of 1e-3, so the expected value must be a
// glm::vec3 like the argument. With the empty description gmock builds the failure text from the
// matcher's name.
MATCHER_P(Near3, expected, "")
{
    return glm::all(glm::epsilonEqual(arg, expected, 1e-3f));
}

class AnimatorTest : public AnimFixture {};

/// A clip of no tracks that only takes time.
AnimationClip Timed(double duration, bool loop = false)
{
    AnimationClip clip;
    // Without keys or events there is nothing to take a length from, so it is set here; clips
    // elsewhere that leave Duration alone run to their last key or event.
    clip.Duration = duration;
    clip.Loop = loop;
    return clip;
}

TEST_F(AnimatorTest, KeyframesPosePositionRotationScaleAndAlphaAtTheRightFrame)
{
    Swatch* swatch = nullptr;
    BootRig([&](platform::Scene&) {
        // An alpha track needs a colour target on the object it names, and playing the clip
        // without one ends the process.
        swatch = &rig->AddComponent<Swatch>();
        AnimationClip clip;
        clip.PositionTrack("", {{0.0, {0, 0, 0}}, {1.0, {60, 0, -8}}})
            .RotationTrack("", {{0.0, {0, 0, 0}}, {1.0, {0, 90, 0}}})
            .ScaleTrack("", {{0.0, {1, 1, 1}}, {1.0, {3, 3, 3}}})
            .AlphaTrack("", {{0.0, 1.0f}, {1.0, 0.0f}});
        animator->AddState("Show", std::move(clip));
        animator->DefaultState = "Show";
    });

    struct Case {
        int frames; // counted from boot
        float u;    // expected progress through the clip
    };
    int done = 0;
    for (const Case c : {Case{15, 0.25f}, Case{30, 0.5f}, Case{90, 1.0f}}) {
        // The case counts are totals from boot, so only the difference is run: 15, 15, then 60
        // frames.
        Frames(c.frames - done);
        done = c.frames;
        SCOPED_TRACE(c.frames);
        const platform::Node& node = rig->GetNode();
        // At frame 15, u is 0.25, which gives position (15, 0, -2), a yaw of 22.5 and a scale of
        // 1.5. Frame 90 lies half a second past the last key, and the final pose must still hold
        // there.
        EXPECT_THAT(node.LocalPosition(), Near3(glm::vec3(60 * c.u, 0, -8 * c.u)));
        EXPECT_THAT(node.LocalEulerAngles(), Near3(glm::vec3(0, 90 * c.u, 0)));
        EXPECT_THAT(node.LocalScale(), Near3(glm::vec3(1 + 2 * c.u)));
        EXPECT_NEAR(swatch->colour.a, 1 - c.u, 1e-3);
        EXPECT_FLOAT_EQ(swatch->colour.b, 0.6f) << "an alpha track leaves the colour itself alone";
    }
    // A clip that neither loops nor names a Next stops at its end but stays the current state.
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->CurrentState(), "Show");
}

TEST_F(AnimatorTest, TracksReachNodesByChildPathAndEaseInOut)
{
    SceneObject* hinge = nullptr;
    SceneObject* other = nullptr;
    BootRig([&](platform::Scene& s) {
        SceneObject& lid = s.CreateObject("Lid", rig);
        other = &s.CreateObject("Hinge", rig); // same name one level up must not be picked
        hinge = &s.CreateObject("Hinge", &lid);
        AnimationClip clip;
        // Paths start at the object that carries the Animator. Two tracks may name the same node,
        // each with its own easing.
        clip.RotationTrack("Lid/Hinge", {{0.0, {0, 0, 0}}, {1.0, {-100, 0, 0}}}, Ease::InOut);
        clip.PositionTrack("Lid/Hinge", {{0.0, {0, 0, 0}}, {1.0, {0, 4, 0}}});
        animator->AddState("Open", std::move(clip));
        animator->DefaultState = "Open";
    });
    // Lands at 0.25 s of a 1 s clip. Euler angles read back within 0 to 360, so the eased -15.625
    // degrees is expected as 344.375.
    Frames(15);
    // Eased: a quarter of the time covers 0.25^2 * (3 - 2 * 0.25) of the way; the plain track is linear.
    EXPECT_NEAR(hinge->GetNode().LocalEulerAngles().x, 360 - 100 * 0.15625f, 1e-2);
    EXPECT_NEAR(hinge->GetNode().LocalPosition().y, 1.0f, 1e-4);
    // Neither node is named by a track, so both must keep exactly the position they were created
    // with.
    EXPECT_EQ(other->GetNode().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(rig->GetNode().LocalPosition(), glm::vec3(0));
}

TEST_F(AnimatorTest, ATrackFollowsThePartItsPathNamesWhenThePartsChangeMidClip)
{
    SceneObject* lid = nullptr;
    SceneObject* hinge = nullptr;
    SceneObject* bolt = nullptr;
    BootRig([&](platform::Scene& s) {
        lid = &s.CreateObject("Lid", rig);
        hinge = &s.CreateObject("Hinge", lid);
        bolt = &s.CreateObject("Bolt", lid);
        AnimationClip clip;
        clip.Loop = true;
        // Far longer than the frames run here, so the time does not wrap. The key covers 60 units
        // in 10 s, which is why the height is expected at 6 times the state time.
        clip.Duration = 10.0;
        clip.PositionTrack("Lid/Hinge", {{0.0, {0, 0, 0}}, {10.0, {0, 60, 0}}});
        animator->AddState("Swing", std::move(clip));
        animator->DefaultState = "Swing";
    });
    Frames(10);
    platform::Scene& s = rig->GetScene();
    // Each change leaves one child named Hinge under Lid, another object than before.
    struct Change {
        const char* what;
        // Tells whether the old object may still be read after the change; a destroyed one is gone
        // once the frame has run.
        bool oldStays;
        std::function<SceneObject&(SceneObject& old)> make;
    };
    const Change changes[] = {
        {"renamed away and a sibling renamed to it", true,
            [&](SceneObject& old) -> SceneObject& {
                // The old object gives up the name first, so at no point do two children of Lid
                // share it.
                old.SetName("Spare");
                bolt->SetName("Hinge");
                return *bolt;
            }},
        {"destroyed and made again", false,
            [&](SceneObject& old) -> SceneObject& {
                s.Destroy(old);
                return s.CreateObject("Hinge", lid);
            }},
        {"made elsewhere and moved under", true,
            [&](SceneObject& old) -> SceneObject& {
                old.SetName("Old");
                SceneObject& loose = s.CreateObject("Hinge");
                // The object is created at the root under its final name, so moving it is the one
                // thing that makes the path match.
                loose.GetNode().SetParent(&lid->GetNode());
                return loose;
            }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each round displaces the object the round before put in place: bolt takes over from the
        // first hinge, is destroyed in the second round, and its successor is renamed in the
        // third.
        SceneObject& old = *hinge;
        hinge = &change.make(old);
        Frames(1);
        EXPECT_NEAR(hinge->GetNode().LocalPosition().y, 6.0 * animator->StateTime(), 1e-3);
        if (change.oldStays) {
            const glm::vec3 left = old.GetNode().LocalPosition();
            // One more frame would raise a part that is still posed by 6/60 = 0.1, so an exact
            // comparison shows that it was let go.
            Frames(1);
            EXPECT_EQ(old.GetNode().LocalPosition(), left) << "the part that lost the name is no longer posed";
        }
    }
}

TEST_F(AnimatorTest, ActiveTrackSwitchesAChildAsAStep)
{
    SceneObject* glow = nullptr;
    BootRig([&](platform::Scene& s) {
        glow = &s.CreateObject("Glow", rig);
        AnimationClip clip;
        // The last key is also the end of the clip, and its value has to stay after 0.7 s.
        clip.ActiveTrack("Glow", {{0.0, false}, {0.3, true}, {0.7, false}});
        animator->AddState("Blink", std::move(clip));
        animator->DefaultState = "Blink";
    });
    Frames(1);
    EXPECT_FALSE(glow->ActiveSelf());
    Frames(16); // 0.283 s: still the first key, no blending of a flag
    EXPECT_FALSE(glow->ActiveSelf());
    Frames(2); // 0.317 s
    EXPECT_TRUE(glow->ActiveSelf());
    Frames(30); // 0.817 s, past the end
    EXPECT_FALSE(glow->ActiveSelf());
}

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimeAndAgainOnEachLoop)
{
    int atStart = 0, midway = 0, once = 0;
    BootRig([&](platform::Scene&) {
        AnimationClip loop;
        loop.Duration = 0.5;
        loop.Loop = true;
        // The events are added out of time order, which must not matter. Frame 15 falls at 0.25 s
        // and frame 16 at 0.267 s, so the one at 0.26 becomes due exactly between the two checks.
        loop.AddEvent(0.26, [&] { ++midway; }).AddEvent(0.0, [&] { ++atStart; });
        animator->AddState("Pulse", std::move(loop));
        AnimationClip single;
        single.AddEvent(0.2, [&] { ++once; });
        animator->AddState("Once", std::move(single));
        animator->DefaultState = "Pulse";
    });
    Frames(15); // 0.25 s
    EXPECT_EQ(atStart, 1);
    EXPECT_EQ(midway, 0);
    Frames(1);
    EXPECT_EQ(midway, 1);
    // Frame 45 is 0.25 s into the second lap: the start event has fired again, the one at 0.26 is
    // not yet due.
    Frames(29); // 0.75 s
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(midway, 1);
    Frames(5); // 0.833 s
    EXPECT_EQ(midway, 2);
    EXPECT_TRUE(animator->IsPlaying());
    // The state time is the time within the lap: 50 frames are 0.833 s, less one lap of 0.5 s.
    EXPECT_NEAR(animator->StateTime(), 50 * Frame - 0.5, 1e-9);

    animator->Play("Once");
    Frames(60);
    EXPECT_EQ(once, 1);
    animator->Play("Once"); // a replay starts over, so its event is due again
    Frames(60);
    EXPECT_EQ(once, 2);
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldRun)
{
    int later = 0;
    BootRig([&](platform::Scene&) {
        AnimationClip first;
        // Both events fall within the first frame of 0.0167 s, so they are due in the same step.
        // Once the first has played another state, the second belongs to a run that is over and
        // must be dropped.
        first.AddEvent(0.01, [&] { animator->Play("Second"); }).AddEvent(0.012, [&] { ++later; });
        animator->AddState("First", std::move(first));
        animator->AddState("Second", Timed(1.0));
        animator->DefaultState = "First";
    });
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Second");
    EXPECT_EQ(later, 0);
}

TEST_F(AnimatorTest, NextStateFollowsWhenAClipEnds)
{
    BootRig([&](platform::Scene&) {
        AnimationClip drop;
        // The end lies between frame 26 (0.433 s) and frame 27 (0.45 s). The final key must still
        // be applied on the frame that leaves the state, or the rig would stop slightly above
        // zero.
        drop.PositionTrack("", {{0.0, {0, 5, 0}}, {0.44, {0, 0, 0}}});
        drop.Next = "Idle";
        animator->AddState("Drop", std::move(drop));
        AnimationClip idle;
        idle.Duration = 2.0;
        idle.Loop = true;
        idle.Procedure = [](SceneObject& self, double t) { self.GetNode().SetLocalScale(glm::vec3(1.0f + float(t))); };
        animator->AddState("Idle", std::move(idle));
        animator->DefaultState = "Drop";
    });
    Frames(26); // 0.433 s
    EXPECT_EQ(animator->CurrentState(), "Drop");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(rig->GetNode().LocalPosition(), glm::vec3(0)) << "the last pose of the drop stays";
    Frames(13);
    EXPECT_TRUE(animator->IsPlaying());
    // Idle counts from zero on the frame it is entered; the 0.01 s by which that frame overran the
    // drop is not carried over.
    EXPECT_NEAR(animator->StateTime(), 13 * Frame, 1e-9);
    EXPECT_NEAR(rig->GetNode().LocalScale().x, 1 + 13 * Frame, 1e-5) << "the procedure sees the clip time";
}

// The character of the treasure hunt: "Digger" is always set before "Run".
TEST_F(AnimatorTest, BoolParametersPickTheState)
{
    BootRig([&](platform::Scene&) {
        for (const char* name : {"Idle", "Run", "Dig"})
            animator->AddState(name, Timed(1.0, true));
        // The arguments are the state to leave, the parameter, the value it must have and the
        // state to enter.
        animator->AddTransition("Idle", "Run", true, "Run");
        animator->AddTransition("Idle", "Digger", true, "Dig");
        animator->AddTransition("Run", "Run", false, "Idle");
        animator->AddTransition("Run", "Digger", true, "Dig");
        animator->AddTransition("Dig", "Digger", false, "Idle");
        animator->AddTransitionFromAny("Hurt", true, "Idle");
        animator->DefaultState = "Idle";
    });
    Frames(1);

    struct Step {
        bool digger;
        bool run;
        const char* state;
    };
    const Step steps[] = {
        {false, true, "Run"},
        {true, false, "Dig"},
        {false, true, "Run"},
        {false, false, "Idle"},
        {true, false, "Dig"},
        {false, false, "Idle"},
    };
    for (const Step& step : steps) {
        // Each SetBool acts at once, with no frame between it and the check. From Dig, the third
        // row first clears Digger, which leads to Idle, and then sets Run, which leads on to Run.
        animator->SetBool("Digger", step.digger);
        animator->SetBool("Run", step.run);
        EXPECT_EQ(animator->CurrentState(), step.state) << "Digger " << step.digger << ", Run " << step.run;
        EXPECT_EQ(animator->GetBool("Run"), step.run);
    }

    animator->SetBool("Run", true);
    Frames(10);
    animator->SetBool("Run", true); // no change, no restart
    EXPECT_NEAR(animator->StateTime(), 10 * Frame, 1e-9);
    animator->SetBool("Hurt", true);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // A parameter that was not set reads as false instead of failing.
    EXPECT_FALSE(animator->GetBool("Never set"));
}

TEST_F(AnimatorTest, ReactivatingReplaysTheDefaultStateUnlessAStateWasPlayedMeanwhile)
{
    int ends = 0;
    BootRig([&](platform::Scene&) {
        AnimationClip fade;
        fade.AddEvent(0.5, [&] { ++ends; });
        animator->AddState("Fade", std::move(fade));
        animator->AddState("Hold", Timed(5.0));
        animator->DefaultState = "Fade";
    });
    // 40 frames are 0.667 s, enough to pass the event at 0.5 s once.
    Frames(40);
    EXPECT_EQ(ends, 1);
    rig->SetActive(false);
    Frames(5);
    rig->SetActive(true);
    // The restart happens inside SetActive, before another frame runs.
    EXPECT_NEAR(animator->StateTime(), 0.0, 1e-9);
    Frames(40);
    EXPECT_EQ(ends, 2) << "a cover shown again fades again and ends again";

    rig->SetActive(false);
    // Played while the rig is inactive, this choice must outlast the activation that would
    // otherwise bring back Fade.
    animator->Play("Hold");
    rig->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Hold");
}

TEST_F(AnimatorTest, PlayingAMissingStateOrPathStopsWithAClearMessage)
{
    BootRig([&](platform::Scene&) {
        AnimationClip clip;
        clip.PositionTrack("Lid/Hinge", {{0.0, {0, 0, 0}}});
        animator->AddState("Open", std::move(clip));
        AnimationClip fade;
        fade.AlphaTrack("", {{0.0, 1.0f}});
        animator->AddState("Fade", std::move(fade));
    });
    // Adding the clips and running a frame raises nothing although the rig has no children and no
    // colour target; both are looked up when a state plays.
    Frames(1);
    // EXPECT_DEATH runs the call in a child process and matches its error output, so the animator
    // here is unchanged for the next check.
    EXPECT_DEATH(animator->Play("Shut"), "has no state \"Shut\"");
    EXPECT_DEATH(animator->Play("Open"), "\"Lid/Hinge\" names no child");
    EXPECT_DEATH(animator->Play("Fade"), "no colour target");
}

} // namespace
} // namespace anim_test
