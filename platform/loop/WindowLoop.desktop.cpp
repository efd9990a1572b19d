#include "platform/loop/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/MemoryTuning.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/window/Window.h"

namespace platform {

namespace {
// After a stall (a dragged window, a debugger) the game takes one long frame, not a leap.
constexpr double LongestFrame = 0.25;
// The longest a frame waits for the driver to finish the one before; a stuck driver does not hang the game.
constexpr GLuint64 LongestDriverWaitNs = 1'000'000'000;
// How often the memory freed by play (a finished house's merge, a mini-game left, pictures uploaded) goes
// back to the system: without it the window's own memory creeps up with every house and never comes down.
constexpr double GiveBackEverySeconds = 10.0;
} // namespace

double RunWindow(Engine& engine, Window& window, const WindowRun& run, const std::atomic<bool>& stop)
{
    using Steady = std::chrono::steady_clock;
    GLsync lastFrame = nullptr;
    engine.SetDrawer([&window, &run, &lastFrame](Scene& scene) {
        // At most one frame in the driver's hands: its rasteriser's threads finish the last frame before this
        // one's drawing is handed over (the frame's input and updates ran meanwhile). Otherwise a busy
        // machine lets frames queue up in the driver, whose queued passes keep their binned triangles.
        if (lastFrame) {
            glClientWaitSync(lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, LongestDriverWaitNs);
            glDeleteSync(lastFrame);
            lastFrame = nullptr;
        }
        if (run.Draw)
            run.Draw(scene, window.DrawableSize());
        else
            window.Clear(scene.ClearColor);
    });
    const auto begin = Steady::now();
    auto last = begin;
    auto deadline = begin;
    double elapsed = 0.0;
    double givenBackAt = 0.0;
    while (!stop.load() && elapsed < run.Seconds) {
        engine.SetScreenSize(window.WindowSize());
        engine.SetScreenInsets(window.Insets());
        const WindowEvents events = window.PumpEvents(engine);
        if (events.quit)
            break;
        Renderer* renderer = Renderer::Current();
        if (events.exposed && renderer)
            renderer->RedrawWindow();
        if (run.BeforeFrame && !run.BeforeFrame(elapsed))
            break;
        const auto now = Steady::now();
        const double delta = std::min(std::chrono::duration<double>(now - last).count(), LongestFrame);
        last = now;
        engine.RunFrame(delta);
        // A frame in which nothing shown changed drew nothing, and the window keeps the last one.
        if (!renderer || renderer->LastFrame().Drawn) {
            window.Present();
            lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            if (run.Presented)
                run.Presented();
        }
        elapsed = std::chrono::duration<double>(Steady::now() - begin).count();
        // In the wait before the next frame, not in a frame.
        if (elapsed - givenBackAt >= GiveBackEverySeconds) {
            GiveBackFreedMemory();
            givenBackAt = elapsed;
        }

        // Our own frame limiter: swap-interval control is not there on every driver.
        const double frame = 1.0 / std::max(engine.TargetFrameRate(), 1);
        deadline
            = std::max(deadline + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(frame)),
                Steady::now() - std::chrono::milliseconds(100));
        std::this_thread::sleep_until(deadline);
    }
    if (lastFrame)
        glDeleteSync(lastFrame);
    engine.SetDrawer(nullptr);
    // What follows a run (a screenshot) reads the back buffer, which the last swap left undefined.
    if (Renderer* renderer = Renderer::Current())
        renderer->RedrawWindow();
    return elapsed;
}

} // namespace platform
