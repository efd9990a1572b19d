/*
 * Sums thread CPU time in totals shared by the whole file: a BulletStepTiming reads the clock when
 * made and adds the difference when destroyed, so both must happen on one thread.
 */
#include "platform/physics/BulletStepClock.h"

#include <ctime>

namespace platform {

namespace {
bool g_counting = false;
double g_seconds = 0.0;
long long g_steps = 0;
} // namespace

double BulletStepClock::ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BulletStepClock::Start()
{
    g_seconds = 0.0;
    g_steps = 0;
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

BulletStepTiming::BulletStepTiming() : m_start(g_counting ? BulletStepClock::ThreadSeconds() : -1.0) {}

BulletStepTiming::~BulletStepTiming()
{
    // Construction settled whether this step counts: one begun before Stop still adds its time,
    // one begun while off adds nothing even if Start came since.
    if (m_start < 0.0)
        return;
    g_seconds += BulletStepClock::ThreadSeconds() - m_start;
    ++g_steps;
}

} // namespace platform
