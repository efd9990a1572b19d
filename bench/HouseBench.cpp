// What the pictures of the house's groups cost when the main scene is first built with a window: each
// group drawn off screen and read back once. The window and its renderer are made first, as the launch
// scene has them. Needs a display: run it as
// `xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/bench/bench_HouseBench`.
#include <benchmark/benchmark.h>

#include "bench/BenchAssets.h"
#include "bench/BenchServices.h"
#include "game/building/HouseGenerator.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/window/Window.h"
#include "scenes/HousePictures.h"

namespace {

// The window and its renderer, and an engine without scenes for the pictures to be drawn by.
struct PictureBench {
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Renderer> renderer;
    BenchServices services;
    std::unique_ptr<platform::Engine> engine;

    /// False, with the benchmark skipped and told why, when there is no window to draw in.
    bool Open(benchmark::State& state)
    {
        std::string error;
        window = platform::Window::Open("Rollhouse bench", {540, 960}, error);
        if (window)
            renderer = platform::Renderer::Create(error);
        if (!renderer) {
            state.SkipWithError(error.c_str());
            return false;
        }
        engine = std::make_unique<platform::Engine>(services.Engine(), std::vector<platform::SceneBuilder>{});
        return true;
    }
};

// The first drawing of the pictures in the process, with whatever it has to make for it: shaders,
// targets, textures. Only one iteration can be first; run the program several times for a spread.
// Registered first, so that it runs first.
void FirstGroupPicturesOfTheProcess(benchmark::State& state)
{
    PictureBench bench;
    if (!bench.Open(state))
        return;
    platform::Engine& engine = *bench.engine;
    glFinish();
    const HouseData& house = ShippedAssets().street.Houses.front().House;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scenes::DrawGroupPictures(engine, house));
        glFinish();
    }
    state.counters["groups"] = static_cast<double>(house.Groups.size());
}
BENCHMARK(FirstGroupPicturesOfTheProcess)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same drawing repeated, once everything it needs is made.
void GroupPicturesDrawn(benchmark::State& state)
{
    PictureBench bench;
    if (!bench.Open(state))
        return;
    platform::Engine& engine = *bench.engine;
    const HouseData& house = ShippedAssets().street.Houses.front().House;
    benchmark::DoNotOptimize(scenes::DrawGroupPictures(engine, house));
    glFinish();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scenes::DrawGroupPictures(engine, house));
        glFinish();
    }
    state.counters["groups"] = static_cast<double>(house.Groups.size());
}
BENCHMARK(GroupPicturesDrawn)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The picture of a whole house on the card of a finished house, drawn once it is shown: each iteration a
// house not kept (the card keeps the last three), so each is drawn afresh.
void NextHousePictureDrawn(benchmark::State& state)
{
    PictureBench bench;
    if (!bench.Open(state))
        return;
    platform::Engine& engine = *bench.engine;
    std::vector<HouseData> houses;
    for (int number = 3; number < 7; ++number)
        houses.push_back(HouseOfStreet(ShippedAssets().street, number, HouseGeneratorVersion).House);
    scenes::DrawShownHousePicture(engine, scenes::HousePicture(houses.back()));
    glFinish();
    size_t next = 0;
    for (auto _ : state) {
        scenes::DrawShownHousePicture(engine, scenes::HousePicture(houses[next++ % houses.size()]));
        glFinish();
    }
}
BENCHMARK(NextHousePictureDrawn)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
