#include "platform/render/DrawingScale.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Intervals a binary fraction exactly, so that seconds add up to the rule's thresholds to the last bit.
constexpr double OnTime = 1.0 / 64.0;
constexpr double Late = 1.0 / 16.0;

// Feeds `frames` frames of `interval` seconds each and returns the scale after the last.
float Feed(DrawingScale& scale, int frames, double interval)
{
    float now = scale.Scale();
    for (int i = 0; i < frames; ++i)
        now = scale.Frame(interval);
    return now;
}

TEST(DrawingScaleTest, StaysFullWhileFramesKeepTimeOrOneRunsLate)
{
    DrawingScale scale;
    EXPECT_EQ(Feed(scale, 600, OnTime), 1.0f);
    // A build's single long frame, even a stall of a quarter of a second, is one late frame among many.
    for (int i = 0; i < 20; ++i) {
        scale.Frame(0.25);
        EXPECT_EQ(Feed(scale, 10, OnTime), 1.0f);
    }
}

TEST(DrawingScaleTest, StepsDownOnceAThirdOfTheLastFramesRunLate)
{
    DrawingScale scale;
    // One late in three: the tenth late frame steps down, after 28 frames.
    float now = 1.0f;
    int frames = 0;
    while (now == 1.0f && frames < 100) {
        now = scale.Frame(frames % 3 == 0 ? Late : OnTime);
        ++frames;
    }
    EXPECT_EQ(now, DrawingScale::Steps[1]);
    EXPECT_EQ(frames, 28);
    // Still late at that step: down again after ten more late frames, and never below the last step.
    EXPECT_EQ(Feed(scale, 9, Late), DrawingScale::Steps[1]);
    EXPECT_EQ(Feed(scale, 1, Late), DrawingScale::Steps[2]);
    EXPECT_EQ(Feed(scale, 300, Late), DrawingScale::Steps[2]);
}

TEST(DrawingScaleTest, ReturnsStepByStepWhenFramesKeepTimeAndWaitsLongerAfterAReturnTooSoon)
{
    DrawingScale scale;
    Feed(scale, 20, Late);
    ASSERT_EQ(scale.Scale(), DrawingScale::Steps[2]);
    // Two seconds on time climb one step, two more the next.
    EXPECT_EQ(Feed(scale, 127, OnTime), DrawingScale::Steps[2]);
    EXPECT_EQ(Feed(scale, 1, OnTime), DrawingScale::Steps[1]);
    EXPECT_EQ(Feed(scale, 128, OnTime), 1.0f);
    // Full resolution is too slow again at once: back down, and the next return waits four seconds.
    EXPECT_EQ(Feed(scale, 10, Late), DrawingScale::Steps[1]);
    EXPECT_EQ(Feed(scale, 255, OnTime), DrawingScale::Steps[1]);
    EXPECT_EQ(Feed(scale, 1, OnTime), 1.0f);
}

} // namespace
} // namespace platform
