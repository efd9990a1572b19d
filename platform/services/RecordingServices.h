#pragma once

#include <cstdint>

#include "platform/audio/RecordingAudio.h"
#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace platform {

/// An engine's services for tests and benchmarks: a manual clock, a seeded random source, a store in
/// memory and the recording fakes, so that every run plays the same.
struct RecordingServices {
    RecordingServices(LocalDateTime start, std::uint32_t seed) : clock(start), random(seed) {}

    ManualClock clock;
    SeededRandom random;
    SettingsStore store;
    RecordingAnalytics analytics{true};
    RecordingHaptics haptics;
    RecordingAudio audio;

    /// The services to hand an engine; they must outlive it.
    EngineServices Engine() { return {&clock, &random, &store, &analytics, &haptics, &audio}; }
};

} // namespace platform
