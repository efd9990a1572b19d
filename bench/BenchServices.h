#pragma once

#include "platform/services/RecordingServices.h"

/// The engine's services as the benchmarks give them: the recording services with the clock at a fixed
/// noon and the random source seeded with 1, so that every run plays the same.
struct BenchServices : platform::RecordingServices {
    BenchServices() : RecordingServices(platform::LocalDateTime::FromCivil(2026, 6, 24, 12), 1) {}
};
