// Drawn frames of the main scene: the wall time of each frame from its start until the GPU side has
// finished it (glFinish), so the software rasteriser's threads are counted, and the CPU time of all the
// process's threads over the frames. Two places to draw: the game's 540 x 960 window, presented as the
// game does, and a 1080 x 1920 off-screen target; two plots: empty, and the house with all but its last
// twenty objects built. Each kept frame is followed by its floors (bench/FrameFloors.h), an empty frame and
// one with a full-window copy, drawn in the same place; each case runs the same frames with the same seeds
// in any build, so two builds compare frame for frame. Needs a display: run it as
// `xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/bench/bench_RenderBench`.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/BenchAssets.h"
#include "bench/BenchCpu.h"
#include "bench/BenchServices.h"
#include "bench/FrameFloors.h"
#include "game/state/Profile.h"
#include "game/state/SaveSystem.h"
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

enum class Where { Window540x960, Offscreen1080x1920 };
enum class Plot { Empty, HouseAlmostFinished };

// The objects a fast hold builds while its frames are timed.
constexpr int HoldBuilds = 20;
// The frames timed from the press of the hold: room for the twenty at the pace of a slow build (about 360
// frames with the spin rewards' menus), then two seconds for the last animations.
constexpr int HoldFrames = 360 + 120;

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// The main scene drawn where `Where` says, stepped frame by frame, with each frame's wall time kept.
struct DrawnMainScene {
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<platform::OffscreenTarget> target;
    BenchServices services;
    std::unique_ptr<platform::Engine> engine;
    Where where = Where::Window540x960;
    std::vector<double> frameMs;
    std::vector<double> gameThreadMs; // each frame's CPU of the game's thread: the game's own work and the driver's setup
    double cpuMs = 0.0; // of every thread of the process, the rasteriser's included, over the frames kept
    double gameThreadCpuMs = 0.0; // of the thread that runs the game and feeds the driver, over the frames kept
    double worldRedrawn = 0.0; // the shares of the window's world drawn again, summed over the frames kept
    // The most of any frame kept: the last frame alone may have had nothing to draw again (dice at rest
    // in the kept world draw nothing), which would say nothing of the frames that did.
    platform::RenderStats most;
    FrameFloors floors;

    bool Open(Where place, Plot plot, std::string& error)
    {
        where = place;
        window = platform::Window::Open("Rollhouse bench", {540, 960}, error);
        if (!window)
            return false;
        renderer = platform::Renderer::Create(error);
        if (!renderer)
            return false;
        glm::ivec2 size = window->DrawableSize();
        if (where == Where::Offscreen1080x1920) {
            size = {1080, 1920};
            target = platform::OffscreenTarget::Create(size, error);
            if (!target)
                return false;
        }
        // Each case starts from a fresh process's player: the profile is process-wide, and an earlier
        // case's finished house would otherwise keep the dice view from opening.
        Profile::ResetToDefaults();
        SaveSystem::ResetForTests();
        engine = std::make_unique<platform::Engine>(services.Engine(), scenes::BuildOrder(ShippedAssets()));
        engine->SetScreenSize(where == Where::Window540x960 ? window->WindowSize() : size);
        // A player past the first group, for whom the tutorial has unlocked the dice tab.
        services.store.SetInt(StoreKeys::Step1DiceEnabled, 1);
        if (plot == Plot::HouseAlmostFinished)
            LeaveLastObjects(HoldBuilds);
        engine->Boot(static_cast<int>(scenes::SceneIndex::Main));
        if (target)
            target->Bind();
        GLint drawnInto = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawnInto);
        std::function<void()> present;
        if (where == Where::Window540x960)
            present = [this] { window->Present(); };
        if (!floors.Open(size, static_cast<GLuint>(drawnInto), std::move(present), error))
            return false;
        engine->SetDrawer([this, size](platform::Scene& scene) { renderer->Draw(scene, size); });
        for (int i = 0; i < 40; ++i)
            Frame(false);
        return true;
    }

    // A save in which every object of the house is built but the last `count`.
    void LeaveLastObjects(int count)
    {
        const auto& groups = ShippedAssets().street.Houses.front().House.Groups;
        int group = static_cast<int>(groups.size());
        int object = 0;
        while (group > 0 && count > 0) {
            --group;
            const int size = static_cast<int>(groups[static_cast<size_t>(group)].Objects.size());
            object = std::max(0, size - count);
            count -= size - object;
        }
        services.store.SetInt(StoreKeys::BuildGroupIndex, group);
        services.store.SetInt(StoreKeys::BuildObjectIndex, object);
    }

    void Frame(bool keep = true)
    {
        const double cpuStart = ProcessCpuMs();
        const double threadStart = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        engine->RunFrame(1.0 / 60.0);
        // As the game's loop does: a frame that drew nothing is not presented.
        if (where == Where::Window540x960 && renderer->LastFrame().Drawn)
            window->Present();
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        services.clock.Advance(1.0 / 60.0);
        if (keep) {
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            cpuMs += ProcessCpuMs() - cpuStart;
            gameThreadMs.push_back(ThreadCpuMs() - threadStart);
            gameThreadCpuMs += gameThreadMs.back();
            const platform::RenderStats& drawn = renderer->LastFrame();
            worldRedrawn += drawn.WorldRedrawn;
            most.DrawCalls = std::max(most.DrawCalls, drawn.DrawCalls);
            most.Objects = std::max(most.Objects, drawn.Objects);
            most.Triangles = std::max(most.Triangles, drawn.Triangles);
            floors.DrawBoth();
        }
    }

    platform::SceneObject& Control(const char* name) { return *platform::FindControl(engine->ActiveScene(), name); }

    void Report(benchmark::State& state)
    {
        state.counters["frames"] = static_cast<double>(frameMs.size());
        state.counters["min_ms"] = Percentile(frameMs, 0.0);
        state.counters["median_ms"] = Percentile(frameMs, 0.5);
        state.counters["p95_ms"] = Percentile(frameMs, 0.95);
        state.counters["max_ms"] = Percentile(frameMs, 1.0);
        state.counters["cpu_ms_per_frame"] = cpuMs / static_cast<double>(frameMs.size());
        state.counters["game_thread_cpu_ms"] = gameThreadCpuMs / static_cast<double>(frameMs.size());
        state.counters["game_thread_p95_ms"] = Percentile(gameThreadMs, 0.95);
        state.counters["game_thread_max_ms"] = Percentile(gameThreadMs, 1.0);
        state.counters["world_redrawn"] = worldRedrawn / static_cast<double>(frameMs.size());
        state.counters["most_draw_calls"] = most.DrawCalls;
        state.counters["most_objects"] = most.Objects;
        state.counters["most_triangles"] = static_cast<double>(most.Triangles);
        const double empty = Percentile(floors.EmptyMs, 0.5);
        const double copy = Percentile(floors.CopyMs, 0.5);
        state.counters["floor_empty_ms"] = empty;
        state.counters["floor_copy_ms"] = copy;
        state.counters["x_empty"] = Percentile(frameMs, 0.5) / empty;
        state.counters["x_copy"] = Percentile(frameMs, 0.5) / copy;
    }
};

// Two seconds of the building view at rest.
void FramesAtRest(benchmark::State& state, Where where, Plot plot)
{
    for (auto _ : state) {
        DrawnMainScene scene;
        std::string error;
        if (!scene.Open(where, plot, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int i = 0; i < 120; ++i)
            scene.Frame();
        scene.Report(state);
    }
}
BENCHMARK_CAPTURE(FramesAtRest, window_540x960_empty_plot, Where::Window540x960, Plot::Empty)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FramesAtRest, offscreen_1080x1920_empty_plot, Where::Offscreen1080x1920, Plot::Empty)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A fast hold of the build button: twenty objects drop or grow into place while the frames are timed, then
// the hold is let go and the last animations end. Every build times the same frames, whatever it builds
// in them: a quicker or slower hold changes what the frames show, never how many are counted. From the
// almost finished house the last frames show it finished, and the draw calls are those of the finished house.
void FramesWhileAHoldBuildsTwenty(benchmark::State& state, Where where, Plot plot)
{
    for (auto _ : state) {
        DrawnMainScene scene;
        std::string error;
        if (!scene.Open(where, plot, error)) {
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
        platform::SceneObject& build = scene.Control("BuildButton");
        bool holding = false;
        int sinceRelease = 0;
        for (int frame = 0; frame < HoldFrames; ++frame) {
            const bool more = built() < HoldBuilds;
            if (more && !holding && !close.ActiveInHierarchy()) {
                platform::QueuePress(*scene.engine, build);
                holding = true;
            } else if (holding && (!more || close.ActiveInHierarchy())) {
                platform::QueueRelease(*scene.engine, build);
                holding = false;
                sinceRelease = 0;
            } else if (!holding && close.ActiveInHierarchy() && ++sinceRelease == 20)
                platform::QueueTap(*scene.engine, close); // once: the menu takes a few frames to close
            scene.Frame();
        }
        state.counters["built"] = static_cast<double>(built());
        scene.Report(state);
    }
}
BENCHMARK_CAPTURE(FramesWhileAHoldBuildsTwenty, window_540x960_empty_plot, Where::Window540x960, Plot::Empty)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FramesWhileAHoldBuildsTwenty, window_540x960_finished_house, Where::Window540x960,
    Plot::HouseAlmostFinished)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FramesWhileAHoldBuildsTwenty, offscreen_1080x1920_empty_plot, Where::Offscreen1080x1920, Plot::Empty)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

enum class Dice { Rolling, AtRest };

// Ten rolls in the dice view, each from the press to the payout and the sparkles, timed; or one roll, not
// timed, then four seconds for its payout and sparkles to end, and two timed seconds of the view at rest,
// in which nothing moves and the kept world needs no redrawing.
void FramesInTheDiceView(benchmark::State& state, Where where, Dice dice)
{
    for (auto _ : state) {
        DrawnMainScene scene;
        std::string error;
        if (!scene.Open(where, Plot::Empty, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        platform::QueueTap(*scene.engine, scene.Control("DiceViewButton"));
        for (int i = 0; i < 30; ++i)
            scene.Frame(false);
        // Scripted prizes of the opening that stay in the main scene (no mini-game), a jackpot among the ten.
        Profile::SetDiceLvl(9);
        for (int roll = 0; roll < (dice == Dice::Rolling ? 10 : 1); ++roll) {
            Profile::SetSpins(10);
            platform::QueueTap(*scene.engine, scene.Control("RollButton"));
            for (int i = 0; i < 60 * 2; ++i)
                scene.Frame(dice == Dice::Rolling);
        }
        if (dice == Dice::AtRest) {
            for (int i = 0; i < 60 * 4; ++i)
                scene.Frame(false);
            for (int i = 0; i < 60 * 2; ++i)
                scene.Frame();
        }
        scene.Report(state);
    }
}

void FramesWhileTheDiceRoll(benchmark::State& state, Where where)
{
    FramesInTheDiceView(state, where, Dice::Rolling);
}

void FramesInTheDiceViewAtRest(benchmark::State& state, Where where)
{
    FramesInTheDiceView(state, where, Dice::AtRest);
}
BENCHMARK_CAPTURE(FramesInTheDiceViewAtRest, window_540x960, Where::Window540x960)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK_CAPTURE(FramesWhileTheDiceRoll, window_540x960, Where::Window540x960)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FramesWhileTheDiceRoll, offscreen_1080x1920, Where::Offscreen1080x1920)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
