#include "platform/time/Clock.h"

#include <algorithm>
#include <ctime>

namespace platform {

Clock::~Clock() = default;

LocalDateTime SystemClock::Now() const
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // A leap second shows as second 60; the civil time has no such second, so it stays at 59.
    const int second = std::min(local.tm_sec, 59);
    const int millisecond = static_cast<int>(now.tv_nsec / 1000000);
    return LocalDateTime::FromCivil(
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second, millisecond);
}

ManualClock::ManualClock(LocalDateTime start) : m_origin(start) {}

LocalDateTime ManualClock::Now() const
{
    return m_origin.AddSeconds(m_elapsed);
}

void ManualClock::Advance(double seconds)
{
    m_elapsed += seconds;
}

void ManualClock::Set(LocalDateTime value)
{
    m_origin = value;
    m_elapsed = 0.0;
}

} // namespace platform
