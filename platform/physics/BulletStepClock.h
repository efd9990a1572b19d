#pragma once

namespace platform {

/// The CPU seconds this thread spends inside Bullet's own stepSimulation, added up for benchmarks; while
/// it is off, a physics step reads no clock. Each step timed also counts the reading of the clock (a
/// system call): a benchmark takes off Steps() times what an empty BulletStepTiming costs.
namespace BulletStepClock {
/// Starts adding up, from zero.
void Start();
/// Stops adding up; the totals so far stay readable.
void Stop();
/// The CPU seconds counted since the last Start.
double Seconds();
/// The steps counted since the last Start.
long long Steps();
/// The CPU seconds this thread has run, for comparing with Seconds.
double ThreadSeconds();
} // namespace BulletStepClock

/// Counts the CPU time from its making to its end into BulletStepClock while that is on. The physics
/// world holds one around each call of stepSimulation.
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
