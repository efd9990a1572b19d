// One frame of the main scene with the whole street built, seen down the road so that every house is in
// view: the finished houses as they stand in the game (each one merged mesh), and the same houses as
// their objects one by one, to show what the merge saves. Needs a display:
// run it as `xvfb-run -a build/bench/bench/bench_StreetBench`.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchAssets.h"
#include "bench/BenchServices.h"
#include "game/building/StreetController.h"
#include "game/camera/CameraController.h"
#include "game/flow/GameController.h"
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

void StreetFrame(benchmark::State& state, Finished finished)
{
    std::string error;
    auto window = platform::Window::Open("Rollhouse bench", {540, 960}, error);
    auto renderer = window ? platform::Renderer::Create(error) : nullptr;
    auto target = renderer ? platform::OffscreenTarget::Create({1080, 1920}, error) : nullptr;
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    BenchServices services;
    scenes::GameAssets& assets = ShippedAssets();
    const int last = static_cast<int>(assets.street.Houses.size()) - 1;
    services.store.SetInt(StoreKeys::HouseLevel, last);
    services.store.SetInt(StoreKeys::BuildGroupIndex, static_cast<int>(assets.street.Houses.back().House.Groups.size()));
    platform::Engine engine(services.Engine(), scenes::BuildOrder(assets));
    engine.SetScreenSize({1080, 1920});
    engine.Boot(static_cast<int>(scenes::SceneIndex::Main));
    target->Bind();
    engine.SetDrawer([&renderer](platform::Scene& scene) { renderer->Draw(scene, {1080, 1920}); });
    engine.RunFrame(1.0 / 60.0);

    GameController& game = *engine.ActiveScene().Find("GameController")->GetComponent<GameController>();
    // Every house, the last one too, as a finished house stands on the street.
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
        engine.RunFrame(1.0 / 60.0);
    glFinish();
    for (auto _ : state) {
        engine.RunFrame(1.0 / 60.0);
        services.clock.Advance(1.0 / 60.0);
        // The GPU's share is waited for, so each frame is counted whole.
        glFinish();
    }
    state.counters["objects"] = renderer->LastFrame().Objects;
    state.counters["draw_calls"] = renderer->LastFrame().DrawCalls;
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
