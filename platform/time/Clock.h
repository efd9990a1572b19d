#pragma once

#include "platform/time/LocalDateTime.h"

namespace platform {

/// The source of the current local date and time, injected wherever the game reads the time of day.
class Clock {
public:
    virtual ~Clock();

    /// The current local date and time.
    virtual LocalDateTime Now() const = 0;
};

/// The device's wall clock in its local time zone, as the player sees it.
class SystemClock final : public Clock {
public:
    /// The machine's local date and time, to the millisecond.
    LocalDateTime Now() const override;
};

/// A clock that moves only when told to, for the headless loop and the tests.
class ManualClock final : public Clock {
public:
    /// A clock that shows `start` until it is advanced or set.
    explicit ManualClock(LocalDateTime start);

    /// The time last set or reached by advancing.
    LocalDateTime Now() const override;
    /// Moves the clock on by the given seconds (back when negative); it reads to the nearest millisecond.
    void Advance(double seconds);
    /// Puts the clock at the given time, as when the player changes the device's clock.
    void Set(LocalDateTime value);

private:
    // Frames of 1/60 s are no whole number of milliseconds: the seconds are summed exactly and rounded
    // only when read, so a long run does not drift.
    LocalDateTime m_origin;
    double m_elapsed = 0.0;
};

} // namespace platform
