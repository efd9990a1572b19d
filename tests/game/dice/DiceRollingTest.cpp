#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../platform/core/CoreFixture.h"
#include "game/dice/DiceRolling.h"
#include "platform/physics/RigidBody.h"
#include "scenes/DiceArena.h"

namespace {

using Event = platform::RecordingAudio::Event;
using scenes::dice_arena::LandingHeight;

// The real tray with its three dice, and the rattle listening to them.
class DiceRollingTest : public core_test::CoreFixture {
protected:
    void SetUp() override
    {
        build = [this](platform::Scene& scene) {
            arena = scenes::BuildDiceArena(scene, nullptr);
            rolling = &arena.root->AddComponent<DiceRolling>().Listen(arena.bodies, *arena.floor->GetComponent<platform::RigidBody>());
        };
        Boot();
    }

    // Sets die `i` down on the felt, flat, pushed along it at `speed` with a tumble about x.
    void Push(int i, float speed)
    {
        platform::RigidBody& die = *arena.bodies[static_cast<size_t>(i)];
        die.GetNode().SetPosition({die.GetNode().Position().x, LandingHeight + 0.5f, -2.0f});
        die.GetNode().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        die.ResetToNode();
        die.SetVelocity({0.0f, 0.0f, speed});
        die.SetAngularVelocity({speed, 0.0f, 0.0f});
    }

    // The requests for die `i`'s loop, oldest first.
    std::vector<Event> LoopOf(int i) const
    {
        const std::string name = std::string(DiceRolling::Sound) + std::to_string(i + 1);
        std::vector<Event> events;
        for (const Event& event : audio.Events())
            if (event.name == name)
                events.push_back(event);
        return events;
    }

    // Frames until every die sleeps, at most 10 s; each frame's volume of die `i` as the mixer has it.
    std::vector<float> RunUntilRest(int i)
    {
        std::vector<float> volumes;
        float volume = 0.0f;
        size_t seen = 0;
        for (int frame = 0; frame < 600; ++frame) {
            Frames(1);
            for (; seen < audio.Events().size(); ++seen) {
                const Event& event = audio.Events()[seen];
                if (event.name == std::string(DiceRolling::Sound) + std::to_string(i + 1))
                    volume = event.kind == Event::Kind::StopLoop ? 0.0f : event.volume;
            }
            volumes.push_back(volume);
            if (std::all_of(arena.bodies.begin(), arena.bodies.end(), [](auto* b) { return b->IsSleeping(); }))
                break;
        }
        return volumes;
    }

    scenes::DiceArena arena;
    DiceRolling* rolling = nullptr;
};

// A die pushed along the felt rattles from the start, quieter as it slows, and falls silent before it
// rests; the dice left lying make no sound at all.
TEST_F(DiceRollingTest, ARollRattlesWithTheDiesSpeedAndStopsBeforeItRests)
{
    Frames(30); // the dice drop from their start and settle
    RunUntilRest(0);
    audio.Clear();

    Push(0, 8.0f);
    const std::vector<float> volumes = RunUntilRest(0);
    ASSERT_TRUE(arena.bodies[0]->IsSleeping());

    const std::vector<Event> loop = LoopOf(0);
    ASSERT_GE(loop.size(), 3u);
    EXPECT_EQ(loop.front().kind, Event::Kind::StartLoop);
    EXPECT_EQ(loop.back().kind, Event::Kind::StopLoop) << "the rattle goes on after the die stopped";
    const auto loudest = std::max_element(volumes.begin(), volumes.end());
    EXPECT_GT(*loudest, 0.5f * DiceRolling::MaxVolume);
    EXPECT_LE(*loudest, DiceRolling::MaxVolume);
    EXPECT_LT(loudest - volumes.begin(), 20) << "the rattle is loudest while the die is fastest";
    // From its loudest the rattle fades with the die, with no more than small swells as it tips.
    for (auto v = loudest; v + 1 != volumes.end(); ++v)
        EXPECT_LE(*(v + 1), *v + 0.3f * DiceRolling::MaxVolume) << "frame " << (v + 1 - volumes.begin());
    EXPECT_EQ(volumes.back(), 0.0f);
    EXPECT_TRUE(LoopOf(1).empty());
    EXPECT_TRUE(LoopOf(2).empty());
}

// A die spinning through the air is silent until it lands on the felt.
TEST_F(DiceRollingTest, ADieInTheAirIsSilentUntilItLands)
{
    platform::RigidBody& die = *arena.bodies[1];
    die.SetAngularVelocity({0.0f, 20.0f, 12.0f});
    bool landed = false;
    for (int frame = 0; frame < 120 && !landed; ++frame) {
        Frames(1);
        landed = DiceRolling::Touches(die, *arena.floor->GetComponent<platform::RigidBody>());
        if (!landed) {
            EXPECT_TRUE(LoopOf(1).empty()) << "a rattle at frame " << frame << ", still in the air";
        }
    }
    ASSERT_TRUE(landed);
    Frames(3);
    ASSERT_FALSE(LoopOf(1).empty()) << "the spinning die lands without a rattle";
    EXPECT_EQ(LoopOf(1).front().kind, Event::Kind::StartLoop);
}

// The rattle ends with the dice's view: a loop left playing would rattle over the house.
TEST_F(DiceRollingTest, HidingTheTrayStopsTheRattle)
{
    Frames(30);
    RunUntilRest(0);
    Push(2, 8.0f);
    Frames(5);
    ASSERT_FALSE(LoopOf(2).empty());
    ASSERT_NE(LoopOf(2).back().kind, Event::Kind::StopLoop);
    arena.root->SetActive(false);
    EXPECT_EQ(LoopOf(2).back().kind, Event::Kind::StopLoop);
}

TEST(DiceRollingVolumeTest, FollowsTheSpeedFromSilenceToTheLoudest)
{
    EXPECT_EQ(DiceRolling::VolumeOf(0.0f), 0.0f);
    EXPECT_EQ(DiceRolling::VolumeOf(DiceRolling::QuietestSpeed * 0.9f), 0.0f);
    EXPECT_EQ(DiceRolling::VolumeOf(DiceRolling::LoudestSpeed), DiceRolling::MaxVolume);
    EXPECT_EQ(DiceRolling::VolumeOf(100.0f), DiceRolling::MaxVolume);
    float last = 0.0f;
    for (float speed = DiceRolling::QuietestSpeed; speed <= DiceRolling::LoudestSpeed; speed += 0.5f) {
        EXPECT_GE(DiceRolling::VolumeOf(speed), last);
        last = DiceRolling::VolumeOf(speed);
    }
}

} // namespace
