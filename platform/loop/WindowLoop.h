#pragma once

#include <atomic>
#include <limits>

namespace platform {

class Engine;
class Window;

/// Runs frames in the window at the engine's target frame rate, timed by the real clock, until the
/// window is closed, `seconds` of real time have passed or `stop` is set. Returns the seconds run.
double RunWindow(Engine& engine, Window& window, double seconds, const std::atomic<bool>& stop);

} // namespace platform
