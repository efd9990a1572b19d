// The CPU cost of one frame of the main scene with drawing, into an offscreen target. Needs a display:
// run it as `xvfb-run -a build/release/bench/bench_RenderBench`.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include <ctime>
#include <memory>

#include "bench/BenchAssets.h"
#include "bench/BenchServices.h"
#include "game/state/Profile.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/ui/UiQuery.h"
#include "platform/window/Window.h"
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
    BenchServices services;
    platform::Engine engine(services.Engine(), scenes::BuildOrder(ShippedAssets()));
    engine.SetScreenSize({1080, 1920});
    engine.Boot(static_cast<int>(scenes::SceneIndex::Main));
    target->Bind();
    engine.SetDrawer([&renderer](platform::Scene& scene) { renderer->Draw(scene, {1080, 1920}); });
    for (int i = 0; i < 30; ++i)
        engine.RunFrame(1.0 / 60.0);
    glFinish();

    for (auto _ : state) {
        engine.RunFrame(1.0 / 60.0);
        services.clock.Advance(1.0 / 60.0);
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

// The main scene drawn offscreen at 1080 x 1920, stepped frame by frame, with each frame's CPU time kept.
struct DrawnMainScene {
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<platform::OffscreenTarget> target;
    BenchServices services;
    std::unique_ptr<platform::Engine> engine;
    std::vector<double> frameMs;

    bool Open(std::string& error)
    {
        window = platform::Window::Open("Rollhouse bench", {540, 960}, error);
        if (!window)
            return false;
        renderer = platform::Renderer::Create(error);
        target = platform::OffscreenTarget::Create({1080, 1920}, error);
        if (!renderer || !target)
            return false;
        engine = std::make_unique<platform::Engine>(services.Engine(), scenes::BuildOrder(ShippedAssets()));
        engine->SetScreenSize({1080, 1920});
        // A player past the first group, for whom the tutorial has unlocked the dice tab.
        services.store.SetInt(StoreKeys::Step1DiceEnabled, 1);
        engine->Boot(static_cast<int>(scenes::SceneIndex::Main));
        target->Bind();
        engine->SetDrawer([this](platform::Scene& scene) { renderer->Draw(scene, {1080, 1920}); });
        for (int i = 0; i < 40; ++i)
            Frame(false);
        return true;
    }

    void Frame(bool keep = true)
    {
        timespec start{};
        timespec end{};
        // The game's own thread: the software rasteriser's helper threads are the GPU's share.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        engine->RunFrame(1.0 / 60.0);
        services.clock.Advance(1.0 / 60.0);
        glFinish();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        if (keep)
            frameMs.push_back((end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6);
    }

    platform::SceneObject& Control(const char* name) { return *platform::FindControl(engine->ActiveScene(), name); }

    void Report(benchmark::State& state)
    {
        std::sort(frameMs.begin(), frameMs.end());
        state.counters["frames"] = static_cast<double>(frameMs.size());
        state.counters["median_ms"] = frameMs[frameMs.size() / 2];
        state.counters["p95_ms"] = Percentile95(frameMs);
        state.counters["draw_calls"] = renderer->LastFrame().DrawCalls;
    }
};

// A fast hold of the build button: twenty objects drop or grow into place while the frames are timed.
void FramesWhileAHoldBuildsTwenty(benchmark::State& state)
{
    for (auto _ : state) {
        DrawnMainScene scene;
        std::string error;
        if (!scene.Open(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Profile::SetMoney(1000000000);
        // A finished group stops the hold with its spin reward: the player collects it and holds again.
        // Every build gives one selection pulse.
        auto built = [&scene] {
            return std::count(scene.services.haptics.Pulses().begin(), scene.services.haptics.Pulses().end(),
                platform::RecordingHaptics::Pulse::Selection);
        };
        platform::SceneObject& close = scene.Control("SpinPrizeMenuClose");
        while (built() < 20) {
            platform::QueuePress(*scene.engine, scene.Control("BuildButton"));
            while (built() < 20 && !close.ActiveInHierarchy())
                scene.Frame();
            platform::QueueRelease(*scene.engine, scene.Control("BuildButton"));
            for (int i = 0; i < 20; ++i)
                scene.Frame();
            if (close.ActiveInHierarchy()) {
                platform::QueueTap(*scene.engine, close);
                scene.Frame();
            }
        }
        // The last animations end.
        for (int i = 0; i < 30; ++i)
            scene.Frame();
        scene.Report(state);
    }
}
BENCHMARK(FramesWhileAHoldBuildsTwenty)->Iterations(1)->Unit(benchmark::kSecond);

// Ten rolls in the dice view, each from the press to the payout and the sparkles.
void FramesWhileTheDiceRoll(benchmark::State& state)
{
    for (auto _ : state) {
        DrawnMainScene scene;
        std::string error;
        if (!scene.Open(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        platform::QueueTap(*scene.engine, scene.Control("DiceViewButton"));
        for (int i = 0; i < 30; ++i)
            scene.Frame(false);
        // Ten scripted prizes of the opening that stay in the main scene (no mini-game), a jackpot among them.
        Profile::SetDiceLvl(9);
        for (int roll = 0; roll < 10; ++roll) {
            Profile::SetSpins(10);
            platform::QueueTap(*scene.engine, scene.Control("RollButton"));
            for (int i = 0; i < 60 * 2; ++i)
                scene.Frame();
        }
        scene.Report(state);
    }
}
BENCHMARK(FramesWhileTheDiceRoll)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
