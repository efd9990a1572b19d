#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "game/dice/DiceFaces.h"
#include "game/dice/DieThrow.h"
#include "game/dice/TuningAssets.h"
#include "platform/core/CoreFixture.h"
#include "platform/core/Node.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "scenes/DiceArena.h"

namespace {

using scenes::dice_arena::DiceCount;
using Variant = TuningAssets::Variant;

const std::filesystem::path ShippedDiceData
    = std::filesystem::path(ROLLHOUSE_SOURCE_DIR) / "assets" / "config" / "DiceData.json";

// Counts the fixed steps, so that the rest test, like the game's, only starts once the physics has
// applied the throw.
class StepCounter : public platform::Component {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

/// Where and how a die first passed the rest test.
struct Landing {
    bool rested = false;
    bool asleep = false;
    FaceKind face = FaceKind::Gold;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    double seconds = 0.0; ///< from the throw

    bool SamePose(const Landing& other) const
    {
        return std::memcmp(&position, &other.position, sizeof position) == 0
            && std::memcmp(&rotation, &other.rotation, sizeof rotation) == 0;
    }
};

class DiceArenaTest : public core_test::CoreFixture {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        data = TuningAssets::LoadDiceData(ShippedDiceData, error);
        ASSERT_TRUE(data.has_value()) << error;
    }
    static void TearDownTestSuite() { data.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(data.has_value());
        build = [this](platform::Scene& scene) {
            arena = scenes::BuildDiceArena(scene, nullptr);
            counter = &arena.root->AddComponent<StepCounter>();
        };
        Boot();
        Frames(1);
    }

    static Variant VariantOf(FaceKind kind, int index)
    {
        const size_t i = static_cast<size_t>(index);
        return {TorquesOf(*data, kind).at(i), EulersOf(*data, kind).at(i)};
    }

    /// Rolls as the game does (every active die back at its start, a fresh world, then the throws) and
    /// runs frames of 1 / `fps` seconds until every thrown die has passed the rest test.
    std::array<Landing, DiceCount> Roll(const std::array<std::optional<Variant>, DiceCount>& throws, int fps = 60)
    {
        for (int i = 0; i < DiceCount; ++i)
            if (arena.dice[i]->ActiveInHierarchy())
                die_throw::PlaceAtStart(*arena.bodies[i], *arena.startPositions[i]);
        scene().Physics().Rebuild();
        for (int i = 0; i < DiceCount; ++i)
            if (throws[i])
                die_throw::Throw(*arena.bodies[i], throws[i]->torque, throws[i]->euler, data->testForce());

        std::array<Landing, DiceCount> landings;
        const int stepsBefore = counter->steps;
        const double frame = 1.0 / fps;
        auto waiting = [&] {
            for (int i = 0; i < DiceCount; ++i)
                if (throws[i] && !landings[i].rested)
                    return true;
            return false;
        };
        for (int f = 1; waiting() && f * frame < 10.0; ++f) {
            engine->RunFrame(frame);
            if (counter->steps == stepsBefore)
                continue;
            for (int i = 0; i < DiceCount; ++i) {
                const platform::RigidBody& body = *arena.bodies[i];
                if (!throws[i] || landings[i].rested || !die_throw::IsResting(body))
                    continue;
                landings[i] = {true, body.IsSleeping(), TopFace(body.GetNode()), body.GetNode().Position(),
                    body.GetNode().Rotation(), f * frame};
            }
        }
        return landings;
    }

    static inline std::optional<DiceData> data;
    scenes::DiceArena arena;
    StepCounter* counter = nullptr;
};

// Every tuned variant, from each start position, as the game reads it: the face on top when the
// die first passes the rest test, asleep so that no later frame can read another face.
class EveryVariantTest : public DiceArenaTest, public ::testing::WithParamInterface<std::tuple<FaceKind, int>> {
protected:
    static void TearDownTestSuite()
    {
        std::printf("[ slowest  ] a die rested %.3f s after its throw at the latest\n", slowest);
        DiceArenaTest::TearDownTestSuite();
    }
    static inline double slowest = 0.0;
};

TEST_P(EveryVariantTest, LandsItsFaceFromEveryStart)
{
    const auto [kind, index] = GetParam();
    const Variant variant = VariantOf(kind, index);
    const std::array<Landing, DiceCount> landings = Roll({variant, variant, variant});
    for (int i = 0; i < DiceCount; ++i) {
        SCOPED_TRACE("die " + std::to_string(i));
        ASSERT_TRUE(landings[i].rested);
        EXPECT_TRUE(landings[i].asleep);
        EXPECT_EQ(FaceKindName(landings[i].face), FaceKindName(kind));
        slowest = std::max(slowest, landings[i].seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(DiceArena, EveryVariantTest,
    ::testing::Combine(::testing::ValuesIn(AllFaceKinds), ::testing::Range(0, 3)),
    [](const ::testing::TestParamInfo<std::tuple<FaceKind, int>>& info) {
        return std::string(FaceKindName(std::get<0>(info.param))) + std::to_string(std::get<1>(info.param));
    });

// A mixed roll: each die ends bit for bit where it ends when thrown with the other two out of the
// arena, so the dice never change each other's landing and every mix of variants lands as tuned.
TEST_F(DiceArenaTest, EachDieLandsAsIfThrownAlone)
{
    const std::array<std::optional<Variant>, DiceCount> mixed{
        VariantOf(FaceKind::Almaz, 2), VariantOf(FaceKind::Gold, 0), VariantOf(FaceKind::Attaka, 1)};
    const std::array<Landing, DiceCount> together = Roll(mixed);
    for (int i = 0; i < DiceCount; ++i) {
        SCOPED_TRACE("die " + std::to_string(i));
        for (int j = 0; j < DiceCount; ++j)
            arena.dice[j]->SetActive(j == i);
        std::array<std::optional<Variant>, DiceCount> alone{};
        alone[i] = mixed[i];
        const Landing single = Roll(alone)[i];
        ASSERT_TRUE(together[i].rested && single.rested);
        EXPECT_TRUE(single.SamePose(together[i]));
    }
}

// The same roll again in a rebuilt world rests bit for bit the same, and so it does at other frame rates.
TEST_F(DiceArenaTest, RepeatedRollRestsTheSameAtAnyFrameRate)
{
    const std::array<std::optional<Variant>, DiceCount> roll{
        VariantOf(FaceKind::Sunduk, 1), VariantOf(FaceKind::Izumrud, 2), VariantOf(FaceKind::Bronya, 0)};
    const std::array<Landing, DiceCount> first = Roll(roll);
    for (int fps : {60, 30, 144}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        const std::array<Landing, DiceCount> again = Roll(roll, fps);
        for (int i = 0; i < DiceCount; ++i) {
            ASSERT_TRUE(again[i].rested);
            EXPECT_EQ(FaceKindName(again[i].face), FaceKindName(first[i].face));
            EXPECT_TRUE(again[i].SamePose(first[i])) << "die " << i;
        }
    }
}

} // namespace
