/*
 * Checks ManualClock, which stands still until a test moves it, and SystemClock, which must follow
 * the time zone of the process. The zone is global state, so TimeZoneGuard changes it for one
 * table row and restores it when the row's scope ends.
 */
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace platform {
namespace {

TEST(ManualClock, MovesOnlyWhenAdvancedOrSet)
{
    const LocalDateTime start = LocalDateTime::FromCivil(2024, 2, 28, 23, 59, 0);
    ManualClock clock(start);
    EXPECT_EQ(clock.Now(), start);

    clock.Advance(60.0);
    EXPECT_EQ(clock.Now(), LocalDateTime::FromCivil(2024, 2, 29));
    clock.Advance(-0.25);
    EXPECT_EQ(clock.Now(), LocalDateTime::FromCivil(2024, 2, 28, 23, 59, 59, 750));

    clock.Set(start.AddDays(-3));
    EXPECT_EQ(clock.Now(), start.AddDays(-3));
}

TEST(ManualClock, FramesOfASixtiethAddUpWithoutDrift)
{
    const LocalDateTime start = LocalDateTime::FromCivil(2024, 1, 1);
    ManualClock clock(start);
    // A frame is 16.667 ms, no whole number of milliseconds. Rounding each of the 216,000 steps to
    // 17 ms would end at 3,672 seconds instead of 3,600, so the clock has to carry the fraction.
    for (int frame = 0; frame < 60 * 3600; ++frame)
        clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), start.AddSeconds(3600.0));
}

// Sets the process time zone for one test and puts the old one back.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone)
    {
        // Copied before setenv, which may invalidate the pointer getenv returned. An empty
        // optional records that TZ was unset, which differs from an empty value.
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZoneGuard()
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

TEST(SystemClock, ShowsTheWallClockInTheLocalZone)
{
    struct Case {
        const char* zone;
        double hoursAheadOfUtc;
    };
    // POSIX zone names count west as positive: "EST5" is five hours behind UTC.
    const Case cases[] = {{"UTC0", 0.0}, {"EST5", -5.0}, {"IST-5:30", 5.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        TimeZoneGuard zone(c.zone);
        const auto utc
            = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
        const LocalDateTime now = SystemClock().Now();
        const double offset = now.SecondsSince(LocalDateTime::FromMilliseconds(utc)) - c.hoursAheadOfUtc * 3600.0;
        // The clock is read after utc, so a slow run only raises the offset; a wrong zone would
        // miss by hours.
        EXPECT_GE(offset, -1.0);
        EXPECT_LE(offset, 5.0);
    }
}

} // namespace
} // namespace platform
