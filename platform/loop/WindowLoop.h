#pragma once

#include <atomic>
#include <functional>
#include <limits>

#include <glm/vec2.hpp>

namespace platform {

class Engine;
class Scene;
class Window;

/// How a run in the window ends and what it draws.
struct WindowRun {
    double Seconds = std::numeric_limits<double>::infinity(); ///< real seconds to run
    /// Called before each frame with the seconds run so far; returning false ends the run.
    std::function<bool(double runSeconds)> BeforeFrame;
    /// Draws the scene into the window's back buffer; the window is only cleared when empty.
    std::function<void(Scene& scene, glm::ivec2 drawableSize)> Draw;
    /// Called after each frame has gone to the screen, before the wait for the next; may be empty.
    std::function<void()> Presented;
};

/// Runs frames in the window at the engine's target frame rate, timed by the real clock, until the
/// window is closed, the run's seconds have passed or `stop` is set. A frame in which the renderer drew
/// nothing (nothing shown changed) is not presented; an exposed window draws its next frame. Returns the
/// seconds run.
double RunWindow(Engine& engine, Window& window, const WindowRun& run, const std::atomic<bool>& stop);

} // namespace platform
