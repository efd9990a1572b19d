// What the pictures of the house's groups cost when the main scene is first built with a window: each
// group drawn off screen and read back once. Needs a display: run it as
// `xvfb-run -a build/release/bench/bench_HouseBench`.
#include <benchmark/benchmark.h>

#include "bench/BenchAssets.h"
#include "bench/BenchServices.h"
#include "platform/core/Engine.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/window/Window.h"
#include "scenes/HousePictures.h"

namespace {

void GroupPicturesDrawn(benchmark::State& state)
{
    std::string error;
    auto window = platform::Window::Open("Rollhouse bench", {540, 960}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    BenchServices services;
    platform::Engine engine(services.Engine(), {});
    const HouseData& house = ShippedAssets().street.Houses.front().House;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scenes::DrawGroupPictures(engine, house));
        glFinish();
    }
    state.counters["groups"] = static_cast<double>(house.Groups.size());
}
BENCHMARK(GroupPicturesDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The part of the above that making the off-screen renderer and its target takes.
void PictureRendererMade(benchmark::State& state)
{
    std::string error;
    auto window = platform::Window::Open("Rollhouse bench", {540, 960}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        auto renderer = platform::Renderer::Create(error);
        auto target = platform::OffscreenTarget::Create(glm::ivec2(2 * scenes::GroupPictureSize), error);
        benchmark::DoNotOptimize(renderer);
        glFinish();
    }
}
BENCHMARK(PictureRendererMade)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
