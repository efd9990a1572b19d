#include "platform/physics/BulletStepClock.h"

#include <ctime>

namespace platform {

namespace {
bool g_counting = false;
double g_seconds = 0.0;

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
} // namespace

void BulletStepClock::Start()
{
    g_seconds = 0.0;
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

BulletStepTiming::BulletStepTiming() : m_start(g_counting ? ThreadCpuSeconds() : -1.0) {}

BulletStepTiming::~BulletStepTiming()
{
    if (m_start >= 0.0)
        g_seconds += ThreadCpuSeconds() - m_start;
}

} // namespace platform
