#pragma once

namespace platform {

/// The CPU seconds this thread spends inside Bullet's own stepSimulation, added up for benchmarks; while
/// it is off, a physics step reads no clock.
namespace BulletStepClock {
/// Starts adding up, from zero.
void Start();
/// Stops adding up; the total so far stays readable.
void Stop();
/// The CPU seconds counted since the last Start.
double Seconds();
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
