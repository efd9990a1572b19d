#pragma once

#include <atomic>
#include <functional>
#include <limits>

namespace platform {

class Engine;
class ManualClock;

/// How a headless run is paced and when it ends.
struct HeadlessRun {
    double Seconds = std::numeric_limits<double>::infinity(); ///< simulated seconds to run
    /// As fast as the CPU allows instead of in real time; each frame then tells the scene the real time it took.
    bool Fast = false;
    /// Called before each frame with the seconds run so far; returning false ends the run.
    std::function<bool(double runSeconds)> BeforeFrame;
};

/// Runs frames of 1/60 s with no window: the manual clock moves on by each frame's duration after
/// the frame, so the first frame sees the clock's start. Ends after `run.Seconds` of simulated time
/// or as soon as `stop` is set. Returns the simulated seconds run.
double RunHeadless(Engine& engine, ManualClock& clock, const HeadlessRun& run, const std::atomic<bool>& stop);

} // namespace platform
