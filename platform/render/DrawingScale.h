#pragma once

#include <array>
#include <limits>

namespace platform {

/// How finely the world is drawn in the window, from how late its frames come: where they keep missing the
/// screen's refresh, the world is drawn at a lower internal resolution and scaled up (the interface stays at
/// full resolution), and once the frames have kept time for a while it tries the next finer step again. A
/// frame is late when more than LateInterval seconds passed since the one before: it missed a refresh of a
/// 60 Hz screen. One late frame (a build, a save) moves nothing; a third of the last half second does. A
/// return that turns out too slow doubles the calm the next return waits for.
class DrawingScale {
public:
    /// The steps of the scale, the share of the window's width and of its height, finest first.
    static constexpr std::array<float, 3> Steps{1.0f, 0.75f, 0.5f};
    /// Seconds between two frames beyond which the later one was late.
    static constexpr double LateInterval = 1.0 / 40.0;
    /// The frames looked back over, and how many of them late step the scale down.
    static constexpr int Window = 30;
    static constexpr int LateToStepDown = 10;
    /// Seconds without a late frame before a step back up, at first and at most.
    static constexpr double FirstCalm = 2.0;
    static constexpr double LongestCalm = 32.0;

    /// Takes the `interval` in seconds between the last frame and the one before it, and returns the scale
    /// to draw the next frame at.
    float Frame(double interval);
    /// The scale the next frame is drawn at, one of Steps.
    float Scale() const { return Steps[m_step]; }

private:
    std::array<bool, Window> m_late{}; // the last frames, as a ring
    int m_next = 0;
    int m_lateCount = 0;
    unsigned m_step = 0;
    double m_sinceLate = 0.0; // seconds since the last late frame
    double m_sinceStepUp = std::numeric_limits<double>::infinity(); // seconds since the last step up, to find a return that was too slow
    double m_calm = FirstCalm;
};

} // namespace platform
