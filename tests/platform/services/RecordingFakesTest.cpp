/*
 * Checks that the recording analytics and haptics keep each call in the order it came, repeats
 * included, by comparing their lists with an expected one.
 */
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingHaptics.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(RecordingAnalytics, RecordsEveryEventInOrderWhateverItsReadiness)
{
    RecordingAnalytics analytics;
    EXPECT_FALSE(analytics.IsInitialized());
    EXPECT_TRUE(RecordingAnalytics(true).IsInitialized());

    // Sent before the recorder is set as initialized, yet it must appear in the list: readiness is
    // a flag to report, not a filter.
    analytics.LevelStarted(3);
    analytics.SetInitialized(true);
    EXPECT_TRUE(analytics.IsInitialized());
    analytics.LevelCompleted();
    analytics.LevelStarted(4);

    using Kind = RecordingAnalytics::Event::Kind;
    // A completed level is sent without a number, so its event carries 0.
    const std::vector<RecordingAnalytics::Event> expected
        = {{Kind::LevelStarted, 3}, {Kind::LevelCompleted, 0}, {Kind::LevelStarted, 4}};
    EXPECT_EQ(analytics.Events(), expected);
}

TEST(RecordingHaptics, RecordsEveryPulseInOrder)
{
    RecordingHaptics haptics;
    haptics.Selection();
    haptics.Medium();
    haptics.Success();
    haptics.Selection();
    using Pulse = RecordingHaptics::Pulse;
    const std::vector<Pulse> expected = {Pulse::Selection, Pulse::Medium, Pulse::Success, Pulse::Selection};
    EXPECT_EQ(haptics.Pulses(), expected);
}

} // namespace
} // namespace platform
