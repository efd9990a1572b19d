#include "platform/loop/WindowLoop.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include <emscripten.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/DrawingScale.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiQuery.h"
#include "platform/window/Window.h"

namespace platform {

namespace {

// After a stall (a tab in the background, a debugger) the game takes one long frame, not a leap.
constexpr double LongestFrame = 0.25;

// Every menu names the button that closes it so; the phone's back button taps the one a finger could reach.
constexpr std::string_view MenuCloseSuffix = "MenuClose";

// The engine of the run in progress, for the page's calls between frames; null outside a run.
Engine* runningEngine = nullptr;

// The world's drawing resolution follows how late the frames come, unless the page fixed it (0: it follows).
DrawingScale drawingScale;
float fixedDrawingScale = 0.0f;

struct BrowserRun {
    Engine* engine;
    Window* window;
    const WindowRun* run;
    const std::atomic<bool>* stop;
    double begin = 0.0; // milliseconds of the page's clock
    double last = 0.0;
    double elapsed = 0.0;
    double gameSeconds = 0.0; // the frames' own time, as the game's clock counts it
};

// The page learns that the program reached its run (it has not stopped at a bad flag), and its tests how
// far the game's own time has come, whatever the machine's load made of the wall clock.
EM_JS(void, TellThePage, (double gameSeconds), {
    Module.rollhouseRunStarted = true;
    Module.rollhouseGameSeconds = gameSeconds;
});

// The caller's run waits here, its stack kept, while the browser drives the frames. Emscripten pauses
// the main loop whenever code waits like this (it expects the wait inside a frame); this wait is
// outside every frame, so the loop is resumed as soon as the wait has begun.
EM_ASYNC_JS(void, WaitForTheLastFrame, (), {
    const ended = new Promise(resolve => { Module.rollhouseEndRun = resolve; });
    Promise.resolve().then(() => Browser.mainLoop.resume());
    await ended;
});

EM_JS(void, EndTheRun, (), {
    if (Module.rollhouseEndRun)
        Module.rollhouseEndRun();
});

// A page's program never exits: what the game prints after its run would wait in the output buffers.
// Once the game's code after the run is over (it runs to its end in this same browser task), the
// buffers are flushed and the page is told the program is over.
void AfterTheProgram(void*)
{
    std::fflush(stdout);
    std::fflush(stderr);
    EM_ASM({ Module.rollhouseProgramEnded = true; });
}

void Finish()
{
    emscripten_cancel_main_loop();
    EndTheRun();
}

// One frame, called by the browser at its own display rate.
void Frame(void* user)
{
    auto& state = *static_cast<BrowserRun*>(user);
    if (state.stop->load() || state.elapsed >= state.run->Seconds)
        return Finish();
    state.engine->SetScreenSize(state.window->WindowSize());
    state.engine->SetScreenInsets(state.window->Insets());
    if (state.window->PumpEvents(*state.engine).quit)
        return Finish();
    if (state.run->BeforeFrame && !state.run->BeforeFrame(state.elapsed))
        return Finish();
    const double now = emscripten_get_now();
    const double delta = std::min((now - state.last) / 1000.0, LongestFrame);
    state.last = now;
    const float scale = drawingScale.Frame(delta);
    if (Renderer* renderer = Renderer::Current())
        renderer->Settings.WorldScale = fixedDrawingScale > 0.0f ? fixedDrawingScale : scale;
    state.engine->RunFrame(delta);
    state.window->Present();
    state.gameSeconds += delta;
    TellThePage(state.gameSeconds);
    state.elapsed = (emscripten_get_now() - state.begin) / 1000.0;
}

} // namespace

/// The phone's back button, from the page: taps the close button of the menu a finger could reach now (on the
/// next frame, as a finger would) and returns 1, or returns 0 when no menu is open.
extern "C" EMSCRIPTEN_KEEPALIVE int rollhouse_close_menu()
{
    if (runningEngine == nullptr || !runningEngine->HasActiveScene())
        return 0;
    Scene& scene = runningEngine->ActiveScene();
    for (SceneObject* control : NamedControls(scene)) {
        const std::string& name = control->Name();
        if (name.ends_with(MenuCloseSuffix) && ReachableControl(scene, name) == control) {
            QueueTap(*runningEngine, *control);
            return 1;
        }
    }
    return 0;
}

/// From the page: draws the world from the next frame on at `scale` of the canvas's resolution, in (0, 1], or
/// at the resolution the frames' pace allows when `scale` is 0 (as it starts). The interface stays at full size.
extern "C" EMSCRIPTEN_KEEPALIVE void rollhouse_drawing_scale(double scale)
{
    fixedDrawingScale = static_cast<float>(std::clamp(scale, 0.0, 1.0));
}

double RunWindow(Engine& engine, Window& window, const WindowRun& run, const std::atomic<bool>& stop)
{
    engine.SetDrawer([&window, &run](Scene& scene) {
        if (run.Draw)
            run.Draw(scene, window.DrawableSize());
        else
            window.Clear(scene.ClearColor);
    });
    BrowserRun state{&engine, &window, &run, &stop};
    runningEngine = &engine;
    state.begin = state.last = emscripten_get_now();
    TellThePage(0.0);
    // The browser paces the frames (requestAnimationFrame); the first comes after this call returns.
    emscripten_set_main_loop_arg(&Frame, &state, 0, false);
    WaitForTheLastFrame();
    runningEngine = nullptr;
    emscripten_async_call(&AfterTheProgram, nullptr, 0);
    engine.SetDrawer(nullptr);
    return state.elapsed;
}

} // namespace platform
