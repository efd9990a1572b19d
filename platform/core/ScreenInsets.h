#pragma once

namespace platform {

/// How far in from each edge of the window the screen hides or crowds what is drawn there (a phone's notch,
/// its rounded corners, the bar that goes home), in screen coordinates. The world still draws under them;
/// the controls and counters keep clear of them. A desktop window has none.
struct ScreenInsets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;

    bool operator==(const ScreenInsets&) const = default;
};

} // namespace platform
