/*
 * Checks how coroutine sequences started on a component are timed, stopped and ended along with
 * their owner. SetUp boots a scene holding one Probe and runs a single frame, so each test starts
 * its sequences in frame 1 and can name the exact frame in which a wait ends. The coroutines write
 * into steps, which belongs to the fixture and can still be read after a stop or a scene load.
 */
#include "CoreFixture.h"

namespace core_test {
namespace {

using platform::Sequence;

class SequenceTest : public CoreFixture {
protected:
    Probe* probe = nullptr;
    std::vector<std::string> steps;

    void SetUp() override
    {
        build = [this](platform::Scene& scene) { probe = &scene.CreateObject("Probe").AddComponent<Probe>(); };
        Boot();
        Frames(1);
    }

    // The name is taken by value because the coroutine reads it again after the wait; a reference
    // could dangle by then.
    Sequence Waits(std::string name, double seconds)
    {
        steps.push_back(name + ":begin");
        co_await platform::WaitSeconds(seconds);
        steps.push_back(name + ":end@" + std::to_string(scene().FrameCount()));
    }
};

TEST_F(SequenceTest, FirstStepRunsInsideTheStartCall)
{
    probe->StartSequence("A", Waits("A", 1.0));
    EXPECT_EQ(steps, std::vector<std::string>{"A:begin"});
}

TEST_F(SequenceTest, WaitOfSecondsEndsAtTheFirstFrameAfterThem)
{
    // Started during frame 1 at scene time 1/60: one second later is frame 61.
    probe->StartSequence("A", Waits("A", 1.0));
    Frames(59);
    EXPECT_EQ(steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(steps.back(), "A:end@61");
}

TEST_F(SequenceTest, WaitsNeverEndInTheFrameTheyBegan)
{
    int untilTests = 0;
    // The closure must outlive the sequence: a coroutine lambda reads its captures through the
    // closure object, not from its own frame.
    auto sequence = [&]() -> Sequence {
        co_await platform::WaitSeconds(0.0);
        steps.push_back("zero@" + std::to_string(scene().FrameCount()));
        co_await platform::WaitUntil([&] {
            ++untilTests;
            return true;
        });
        steps.push_back("until@" + std::to_string(scene().FrameCount()));
        co_await platform::NextFrame();
        steps.push_back("next@" + std::to_string(scene().FrameCount()));
    };
    probe->StartSequence("S", sequence());
    Frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"zero@2", "until@3", "next@4"}));
    EXPECT_EQ(untilTests, 1);
}

TEST_F(SequenceTest, UntilIsTestedOnceAFrame)
{
    int tests = 0;
    bool open = false;
    auto sequence = [&]() -> Sequence {
        co_await platform::WaitUntil([&] {
            ++tests;
            return open;
        });
        steps.push_back("through");
    };
    probe->StartSequence("S", sequence());
    // Five tests in frames 2 to 6 mean that starting the sequence does not itself test the
    // condition.
    Frames(5);
    EXPECT_EQ(tests, 5);
    open = true;
    Frames(1);
    EXPECT_EQ(steps, std::vector<std::string>{"through"});
    Frames(3);
    EXPECT_EQ(tests, 6);
}

TEST_F(SequenceTest, StopByNameEndsEveryRunOfThatNameOnly)
{
    probe->StartSequence("A", Waits("A1", 0.5));
    probe->StartSequence("A", Waits("A2", 0.5));
    probe->StartSequence("B", Waits("B", 0.5));
    EXPECT_EQ(scene().Sequences().RunningCount(), 3);
    probe->StopSequence("A");
    EXPECT_FALSE(probe->IsSequenceRunning("A"));
    // Runs well past frame 31, where A1 and A2 would have ended too: 0.5 s is 30 frames after
    // frame 1.
    Frames(60);
    EXPECT_EQ(steps.back(), "B:end@31");
    EXPECT_EQ(std::count_if(
                  steps.begin(), steps.end(), [](const std::string& s) { return s.find(":end") != std::string::npos; }),
        1);
}

TEST_F(SequenceTest, ASequenceThatStopsItsOwnNameFinishesItsStep)
{
    auto selfStopping = [&]() -> Sequence {
        co_await platform::NextFrame();
        // Stops the coroutine while it is executing, so it runs on to its next co_await and is not
        // resumed after that.
        probe->StopSequence("Self");
        steps.push_back("after stop");
        co_await platform::NextFrame();
        steps.push_back("never");
    };
    probe->StartSequence("Self", selfStopping());
    Frames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"after stop"});
    EXPECT_EQ(scene().Sequences().RunningCount(), 0);
}

TEST_F(SequenceTest, LeavingTheActiveHierarchyEndsTheSequences)
{
    platform::SceneObject& parent = scene().CreateObject("Parent");
    probe->Object().GetNode().SetParent(&parent.GetNode());
    probe->StartSequence("A", Waits("A", 0.1));
    // Both calls come before the next frame: hiding alone ends the wait, and showing the parent
    // again does not revive it.
    parent.SetActive(false);
    parent.SetActive(true);
    Frames(30);
    EXPECT_EQ(steps, std::vector<std::string>{"A:begin"});
}

TEST_F(SequenceTest, ASceneLoadEndsThemAll)
{
    probe->StartSequence("A", Waits("A", 0.1));
    probe->StartSequence("B", Waits("B", 0.2));
    engine->LoadScene(1);
    Frames(1);
    EXPECT_EQ(scene().BuildIndex(), 1);
    EXPECT_EQ(scene().Sequences().RunningCount(), 0);
    // Long enough for both waits, due after 6 and 12 frames, to have shown up.
    Frames(30);
    EXPECT_EQ(steps, (std::vector<std::string>{"A:begin", "B:begin"}));
}

} // namespace
} // namespace core_test
