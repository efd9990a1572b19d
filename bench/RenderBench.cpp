// The CPU cost of one frame of the main scene with drawing, into an offscreen target. Needs a display:
// run it as `xvfb-run -a build/release/bench/bench_RenderBench`.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"
#include "platform/window/Window.h"
#include "bench/BenchAssets.h"
#include "scenes/Scenes.h"

namespace {

double Percentile95(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
}

void MainSceneFrameDrawn(benchmark::State& state)
{
    std::string error;
    auto window = platform::Window::Open("Rollhouse bench", {540, 960}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto renderer = platform::Renderer::Create(error);
    auto target = platform::OffscreenTarget::Create({1080, 1920}, error);
    if (!renderer || !target) {
        state.SkipWithError(error.c_str());
        return;
    }
    platform::ManualClock clock{platform::LocalDateTime::FromCivil(2026, 6, 24, 12)};
    platform::SeededRandom random{1};
    platform::SettingsStore store;
    platform::RecordingAnalytics analytics{true};
    platform::RecordingHaptics haptics;
    platform::Engine engine({&clock, &random, &store, &analytics, &haptics}, scenes::BuildOrder(ShippedAssets()));
    engine.SetScreenSize({1080, 1920});
    engine.Boot(static_cast<int>(scenes::SceneIndex::Main));
    target->Bind();
    engine.SetDrawer([&renderer](platform::Scene& scene) { renderer->Draw(scene, {1080, 1920}); });
    for (int i = 0; i < 30; ++i)
        engine.RunFrame(1.0 / 60.0);
    glFinish();

    for (auto _ : state) {
        engine.RunFrame(1.0 / 60.0);
        clock.Advance(1.0 / 60.0);
        // The GPU's share is waited for, so each frame is counted whole and frames do not pile up.
        glFinish();
    }
    state.counters["objects"] = renderer->LastFrame().Objects;
    state.counters["draw_calls"] = renderer->LastFrame().DrawCalls;
}
BENCHMARK(MainSceneFrameDrawn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("p95", Percentile95)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
