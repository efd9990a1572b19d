// Frames of the main scene down the street. At houses 3, 30 and 300, half built, from the building camera
// as the game leaves it: the frame's time, its draw calls and triangles, the scene's objects and the
// process's resident memory, which stay the same however long the street behind has grown (run each house
// in its own process, --benchmark_filter=AtHouse/300, for the memory). Then the stretch of street the scene
// keeps, every house finished and in view down the road: as it stands in the game (each house one merged
// mesh), and its houses object by object, to show what the merge saves. Then where the finished houses'
// cost goes: the game thread's CPU of a frame at house 0 (none finished) and house 3 (three behind it), its
// updates alone, and drawn with the finished houses hidden. Needs a display:
// run it as `xvfb-run -a build/bench/bench/bench_StreetBench`.
#include <benchmark/benchmark.h>

#include <fstream>
#include <vector>
#include <memory>
#include <string>

#include "bench/BenchAssets.h"
#include "bench/BenchCpu.h"
#include "bench/BenchServices.h"
#include "game/building/StreetController.h"
#include "game/camera/CameraController.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/state/SaveSystem.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/window/Window.h"
#include "scenes/Scenes.h"

namespace {

enum class Finished { Merged, ObjectByObject };

// The process's resident memory now, in MB.
double ResidentMb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> kb;
            break;
        }
    }
    return kb / 1024.0;
}

// The main scene booted on house `house`, `groups` groups of it built, drawn off screen at the phone's size.
struct StreetScene {
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<platform::OffscreenTarget> target;
    BenchServices services;
    std::unique_ptr<platform::Engine> engine;
    std::string error;

    bool Boot(int house, int groups)
    {
        window = platform::Window::Open("Rollhouse bench", {540, 960}, error);
        renderer = window ? platform::Renderer::Create(error) : nullptr;
        target = renderer ? platform::OffscreenTarget::Create({1080, 1920}, error) : nullptr;
        if (!target)
            return false;
        // The profile is process-wide: each case starts from a fresh process's player, on its own house.
        Profile::ResetToDefaults();
        SaveSystem::ResetForTests();
        services.store.SetInt(StoreKeys::HouseLevel, house);
        services.store.SetInt(StoreKeys::BuildGroupIndex, groups);
        engine = std::make_unique<platform::Engine>(services.Engine(), scenes::BuildOrder(ShippedAssets()));
        engine->SetScreenSize({1080, 1920});
        engine->Boot(static_cast<int>(scenes::SceneIndex::Main));
        target->Bind();
        engine->SetDrawer([this](platform::Scene& scene) { renderer->Draw(scene, {1080, 1920}); });
        engine->RunFrame(1.0 / 60.0);
        return true;
    }
    GameController& Game() { return *engine->ActiveScene().Find("GameController")->GetComponent<GameController>(); }
    void Frame()
    {
        engine->RunFrame(1.0 / 60.0);
        services.clock.Advance(1.0 / 60.0);
        // The GPU's share is waited for, so each frame is counted whole.
        glFinish();
    }
    void Count(benchmark::State& state)
    {
        state.counters["objects"] = renderer->LastFrame().Objects;
        state.counters["draw_calls"] = renderer->LastFrame().DrawCalls;
        state.counters["triangles"] = static_cast<double>(renderer->LastFrame().Triangles);
        state.counters["scene_objects"] = static_cast<double>(engine->ActiveScene().Objects().size());
        state.counters["resident_MB"] = ResidentMb();
    }
};

// Boots `street` on the benchmark's house, five groups of it built, with the building camera as the game
// leaves it, its turntable turning, so that every frame draws the world; false, the case skipped, on failure.
bool BootTurning(StreetScene& street, benchmark::State& state)
{
    if (!street.Boot(static_cast<int>(state.range(0)), 5)) {
        state.SkipWithError(street.error.c_str());
        return false;
    }
    for (int i = 0; i < 60; ++i)
        street.Frame();
    return true;
}

void AtHouse(benchmark::State& state)
{
    StreetScene street;
    if (!BootTurning(street, state))
        return;
    for (auto _ : state)
        street.Frame();
    street.Count(state);
}
// The same 120 frames each time: the turntable's angle at the last frame, whose draw calls are counted, and
// the frames timed do not depend on how fast the machine is.
BENCHMARK(AtHouse)->Arg(3)->Arg(30)->Arg(300)->Iterations(120)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The game thread's CPU per frame at house N half built, the building camera turning: the whole frame, its
// updates alone (nothing drawn), and the whole frame with the finished houses behind hidden. What the
// finished houses cost is the difference, and the triangles they add say where it goes.
void WhereTheFinishedHousesCostGoes(benchmark::State& state)
{
    StreetScene street;
    if (!BootTurning(street, state))
        return;
    std::vector<platform::SceneObject*> finished;
    for (const StreetPlot& plot : street.Game().streetController->Plots)
        if (plot.FinishedHouse && plot.FinishedHouse->ActiveInHierarchy())
            finished.push_back(plot.FinishedHouse);
    constexpr int Frames = 120;
    auto perFrame = [&street] {
        const double start = ThreadCpuMs();
        for (int i = 0; i < Frames; ++i)
            street.Frame();
        return (ThreadCpuMs() - start) / Frames;
    };
    double whole = 0, updates = 0, hidden = 0;
    long long triangles = 0, trianglesHidden = 0;
    int calls = 0, callsHidden = 0;
    for (auto _ : state) {
        // In turn, so that the machine's load weighs on the three alike.
        whole += perFrame();
        triangles = street.renderer->LastFrame().Triangles;
        calls = street.renderer->LastFrame().DrawCalls;
        street.engine->SetDrawer(nullptr);
        updates += perFrame();
        street.engine->SetDrawer([&street](platform::Scene& scene) { street.renderer->Draw(scene, {1080, 1920}); });
        for (platform::SceneObject* house : finished)
            house->SetActive(false);
        hidden += perFrame();
        trianglesHidden = street.renderer->LastFrame().Triangles;
        callsHidden = street.renderer->LastFrame().DrawCalls;
        for (platform::SceneObject* house : finished)
            house->SetActive(true);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["finished_houses"] = static_cast<double>(finished.size());
    state.counters["frame_ms"] = whole / rounds;
    state.counters["updates_ms"] = updates / rounds;
    state.counters["frame_without_finished_ms"] = hidden / rounds;
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["triangles_without_finished"] = static_cast<double>(trianglesHidden);
    state.counters["draw_calls"] = calls;
    state.counters["draw_calls_without_finished"] = callsHidden;
}
BENCHMARK(WhereTheFinishedHousesCostGoes)->Arg(0)->Arg(3)->Iterations(3)->Unit(benchmark::kMillisecond);

void StreetFrame(benchmark::State& state, Finished finished)
{
    StreetScene street;
    const int last = static_cast<int>(ShippedAssets().street.Houses.size()) - 1;
    if (!street.Boot(last, static_cast<int>(ShippedAssets().street.Houses.back().House.Groups.size()))) {
        state.SkipWithError(street.error.c_str());
        return;
    }
    GameController& game = street.Game();
    // Every kept house, the one being built too, as a finished house stands on the street.
    for (const StreetPlot& plot : game.streetController->Plots) {
        plot.House->Object().SetActive(finished == Finished::ObjectByObject);
        plot.FinishedHouse->SetActive(finished == Finished::Merged);
        platform::Node& groups = plot.House->Child(0);
        for (int g = 0; g < groups.ChildCount(); ++g)
            for (int k = 0; k < groups.Child(g).ChildCount(); ++k)
                groups.Child(g).Child(k).Object().SetActive(true);
    }
    // From beyond the last plot, looking back down the street: the turntable stopped at a quarter turn.
    CameraController& camera = *game.cameraController;
    camera.SetMooving(false);
    camera.Moover->SetEulerAngles({12.0f, -90.0f, 0.0f});
    for (int i = 0; i < 30; ++i)
        street.engine->RunFrame(1.0 / 60.0);
    glFinish();
    for (auto _ : state)
        street.Frame();
    street.Count(state);
}

void WholeStreetFrameMerged(benchmark::State& state)
{
    StreetFrame(state, Finished::Merged);
}
BENCHMARK(WholeStreetFrameMerged)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void WholeStreetFrameObjectByObject(benchmark::State& state)
{
    StreetFrame(state, Finished::ObjectByObject);
}
BENCHMARK(WholeStreetFrameObjectByObject)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
