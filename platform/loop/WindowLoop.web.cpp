#include "platform/loop/WindowLoop.h"

#include <algorithm>

#include <emscripten.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/window/Window.h"

namespace platform {

namespace {

// After a stall (a tab in the background, a debugger) the game takes one long frame, not a leap.
constexpr double LongestFrame = 0.25;

struct BrowserRun {
    Engine* engine;
    Window* window;
    const WindowRun* run;
    const std::atomic<bool>* stop;
    double begin = 0.0; // milliseconds of the page's clock
    double last = 0.0;
    double elapsed = 0.0;
};

// The caller's run waits here, its stack kept, while the browser drives the frames.
EM_ASYNC_JS(void, WaitForTheLastFrame, (), {
    await new Promise(resolve => { Module.rollhouseEndRun = resolve; });
});

EM_JS(void, EndTheRun, (), {
    if (Module.rollhouseEndRun)
        Module.rollhouseEndRun();
});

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
    if (state.window->PumpEvents(*state.engine).quit)
        return Finish();
    if (state.run->BeforeFrame && !state.run->BeforeFrame(state.elapsed))
        return Finish();
    const double now = emscripten_get_now();
    const double delta = std::min((now - state.last) / 1000.0, LongestFrame);
    state.last = now;
    state.engine->RunFrame(delta);
    state.window->Present();
    state.elapsed = (emscripten_get_now() - state.begin) / 1000.0;
}

} // namespace

double RunWindow(Engine& engine, Window& window, const WindowRun& run, const std::atomic<bool>& stop)
{
    engine.SetDrawer([&window, &run](Scene& scene) {
        if (run.Draw)
            run.Draw(scene, window.DrawableSize());
        else
            window.Clear(scene.ClearColor);
    });
    BrowserRun state{&engine, &window, &run, &stop};
    state.begin = state.last = emscripten_get_now();
    // The browser paces the frames (requestAnimationFrame); the first comes after this call returns.
    emscripten_set_main_loop_arg(&Frame, &state, 0, false);
    WaitForTheLastFrame();
    engine.SetDrawer(nullptr);
    return state.elapsed;
}

} // namespace platform
