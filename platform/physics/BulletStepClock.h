#pragma once

namespace platform {

/// The seconds this thread spends inside Bullet's own stepSimulation, added up for benchmarks; while it is
/// off, a physics step reads no clock. The steps are timed on the monotonic clock, which is read without a
/// system call: a system call at every step would leave Bullet's caches colder than the game leaves them,
/// and the step slower than it is in play. A step that took longer than InterruptedSeconds was interrupted
/// (the thread lost its core inside it): it is counted apart and adds nothing to Seconds.
namespace BulletStepClock {
/// A step of a roll takes a few microseconds; one this long held another program's time slice.
constexpr double InterruptedSeconds = 1e-3;
/// Starts adding up, from zero.
void Start();
/// Stops adding up; the totals so far stay readable.
void Stop();
/// The seconds counted since the last Start, interrupted steps left out.
double Seconds();
/// The steps counted since the last Start, interrupted ones included.
long long Steps();
/// The steps since the last Start that were interrupted and left out of Seconds.
long long InterruptedSteps();
/// The CPU seconds this thread has run (a system call), for comparing with Seconds over whole rolls.
double ThreadSeconds();
} // namespace BulletStepClock

/// Counts the time from its making to its end into BulletStepClock while that is on. The physics world
/// holds one around each call of stepSimulation.
class BulletStepTiming {
public:
    BulletStepTiming();
    ~BulletStepTiming();
    BulletStepTiming(const BulletStepTiming&) = delete;
    BulletStepTiming& operator=(const BulletStepTiming&) = delete;

private:
    double m_start; // below zero when the clock is off
};

} // namespace platform
