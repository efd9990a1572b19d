#pragma once

#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

/// The engine's services as the benchmarks give them: a manual clock at a fixed noon, a seeded random
/// source, a store in memory and the recording fakes, so that every run plays the same.
struct BenchServices {
    platform::ManualClock clock{platform::LocalDateTime::FromCivil(2026, 6, 24, 12)};
    platform::SeededRandom random{1};
    platform::SettingsStore store;
    platform::RecordingAnalytics analytics{true};
    platform::RecordingHaptics haptics;
    platform::RecordingAudio audio;

    /// The services to hand an engine; they must outlive it.
    platform::EngineServices Engine() { return {&clock, &random, &store, &analytics, &haptics, &audio}; }
};
