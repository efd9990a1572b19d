#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace platform {
namespace {

TEST(SeededRandom, IntRangeCoversEveryValueButTheUpperEnd)
{
    struct Case {
        int a, b;
    };
    const Case cases[] = {{0, 6}, {-3, -1}, {1, 16}, {0, 1}};
    SeededRandom random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.a, c.b);
            ASSERT_GE(value, c.a);
            ASSERT_LT(value, c.b);
            seen.insert(value);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.b - c.a);
    }
}

TEST(SeededRandom, EmptyOrBackwardIntRangeGivesItsLowerEnd)
{
    SeededRandom random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(7, 3), 7);
}

TEST(SeededRandom, WidestIntRangesAreNotBiased)
{
    SeededRandom random(11);
    for (int i = 0; i < 100; ++i) {
        const int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
    }
    // A span of three quarters of the 32-bit draws: a plain modulo would give the first third
    // of the range half the results instead of a third.
    const int low = INT_MIN;
    const int high = static_cast<int>(INT_MIN + 3LL * (1 << 30));
    int inFirstThird = 0;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        if (random.Range(low, high) < INT_MIN + (1 << 30))
            ++inFirstThird;
    }
    EXPECT_NEAR(static_cast<double>(inFirstThird) / draws, 1.0 / 3.0, 0.04);
}

TEST(SeededRandom, FloatRangeStaysInsideBothEnds)
{
    struct Case {
        float a, b;
    };
    const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 2.5f}, {1e6f, 1e6f + 1.0f}, {3.0f, -3.0f}, {0.75f, 0.75f}};
    SeededRandom random(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << "]");
        const float low = std::min(c.a, c.b);
        const float high = std::max(c.a, c.b);
        for (int i = 0; i < 2000; ++i) {
            const float value = random.Range(c.a, c.b);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
}

// The standard fixes the engine's output (3499211612 is the first draw of seed 5489), so the
// rolls of a seed are the same with any standard library as long as our mapping is kept.
TEST(SeededRandom, MapsTheStandardEngineDrawsTheSameEverywhere)
{
    SeededRandom forInt(5489);
    EXPECT_EQ(forInt.Range(0, 1000), 612);
    SeededRandom forFloat(5489);
    EXPECT_FLOAT_EQ(forFloat.Range(0.0f, 1.0f), static_cast<float>(3499211612.0 / 4294967295.0));
}

TEST(SeededRandom, SameSeedGivesTheSameSequence)
{
    SeededRandom first(42);
    SeededRandom second(42);
    SeededRandom other(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int value = first.Range(0, 1000);
        EXPECT_EQ(value, second.Range(0, 1000));
        EXPECT_EQ(first.Range(-1.0f, 1.0f), second.Range(-1.0f, 1.0f));
        differs = differs || value != other.Range(0, 1000);
        other.Range(-1.0f, 1.0f);
    }
    EXPECT_TRUE(differs);
}

} // namespace
} // namespace platform
