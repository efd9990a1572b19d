/*
 * Each BulletStepTiming reads the monotonic clock when made and again when destroyed, then adds
 * the difference to plain globals shared by every caller, so timing and reading belong on one
 * thread.
 */
#include "platform/physics/BulletStepClock.h"

#include <ctime>

namespace platform {

namespace {
bool g_counting = false;
double g_seconds = 0.0;
long long g_steps = 0;
long long g_interrupted = 0;

double SecondsOf(const timespec& t)
{
    // 2 s and 500,000,000 ns give 2.5.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The monotonic clock is read in user space (the vDSO); the thread's CPU clock needs the kernel.
double Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return SecondsOf(now);
}
} // namespace

double BulletStepClock::ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return SecondsOf(now);
}

void BulletStepClock::Start()
{
    g_seconds = 0.0;
    g_steps = 0;
    g_interrupted = 0;
    g_counting = true;
}

void BulletStepClock::Stop()
{
    g_counting = false;
}

double BulletStepClock::Seconds()
{
    return g_seconds;
}

long long BulletStepClock::Steps()
{
    return g_steps;
}

long long BulletStepClock::InterruptedSteps()
{
    return g_interrupted;
}

BulletStepTiming::BulletStepTiming() : m_start(g_counting ? Now() : -1.0) {}

BulletStepTiming::~BulletStepTiming()
{
    // The start decides: a step begun before Start stays uncounted, while one begun before Stop
    // still counts after it.
    if (m_start < 0.0)
        return;
    const double took = Now() - m_start;
    ++g_steps;
    // 5 µs is added to the seconds; 2 ms raises both counters and adds none, so a mean divides by
    // Steps minus InterruptedSteps.
    if (took > BulletStepClock::InterruptedSeconds)
        ++g_interrupted;
    else
        g_seconds += took;
}

} // namespace platform
