/*
 * Turns calendar fields into a single signed count of milliseconds from 1970-01-01 and back.
 * FromCivil packs day number and time of day into that count; the field readers unpack it afresh
 * on each call, date fields through FloorDiv and CivilFromDays, clock fields through FloorMod.
 * Shifts and differences are plain arithmetic on the count, so they need no calendar rules.
 */
#include "platform/time/LocalDateTime.h"

#include "platform/core/Assert.h"

#include <cmath>

namespace platform {

namespace {

constexpr std::int64_t MillisecondsPerSecond = 1000;
constexpr std::int64_t MillisecondsPerDay = 86400 * MillisecondsPerSecond;

struct CivilDate {
    int year;
    int month;
    int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date, counted in 400-year eras of 146097 days
// whose years start in March, so the leap day falls at the end of each year.
std::int64_t DaysFromCivil(int year, int month, int day)
{
    // January and February count as months 10 and 11 of the year before: 1970-01-01 has y 1969,
    // era 4, yearOfEra 369 and dayOfYear 306, which comes to day 0.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    // The fraction yields the days before each month counted from March: 0, 31, 61, 92 and so on.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil; both must keep the same March-based year and the same 719468
// offset.
CivilDate CivilFromDays(std::int64_t days)
{
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Leap days are taken out before dividing, so a leap year's last day stays in its year:
    // dayOfEra 1460 gives 1459 / 365 = 3, not 4.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

// Floor division and modulo, so times before 1970 still land on the right day and time of day.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor)
{
    std::int64_t quotient = value / divisor;
    // Division truncates toward zero, so a negative remainder needs one step down: -1 ms is day
    // -1, and FloorMod makes it 23:59:59.999. The divisor must be positive.
    if (value % divisor < 0)
        --quotient;
    return quotient;
}

std::int64_t FloorMod(std::int64_t value, std::int64_t divisor)
{
    return value - FloorDiv(value, divisor) * divisor;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

LocalDateTime LocalDateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    RH_ASSERT(IsValidCivil(year, month, day, hour, minute, second, millisecond),
        "LocalDateTime::FromCivil with an impossible date or time: check the fields with IsValidCivil first");
    const std::int64_t timeOfDay
        = ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * MillisecondsPerSecond + millisecond;
    return LocalDateTime(DaysFromCivil(year, month, day) * MillisecondsPerDay + timeOfDay);
}

bool LocalDateTime::IsValidCivil(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // The month is checked before DaysInMonth is called, because that asserts on a month outside 1
    // to 12.
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return false;
    return day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59
        && second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

int LocalDateTime::DaysInMonth(int year, int month)
{
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    RH_ASSERT(month >= 1 && month <= 12, "LocalDateTime::DaysInMonth takes a month from 1 to 12");
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

int LocalDateTime::Year() const
{
    return CivilFromDays(FloorDiv(m_milliseconds, MillisecondsPerDay)).year;
}

int LocalDateTime::Month() const
{
    return CivilFromDays(FloorDiv(m_milliseconds, MillisecondsPerDay)).month;
}

int LocalDateTime::Day() const
{
    return CivilFromDays(FloorDiv(m_milliseconds, MillisecondsPerDay)).day;
}

int LocalDateTime::Hour() const
{
    return static_cast<int>(FloorMod(m_milliseconds, MillisecondsPerDay) / (3600 * MillisecondsPerSecond));
}

int LocalDateTime::Minute() const
{
    // The remainder within the hour is enough, since a day is a whole number of hours.
    return static_cast<int>(FloorMod(m_milliseconds, 3600 * MillisecondsPerSecond) / (60 * MillisecondsPerSecond));
}

int LocalDateTime::Second() const
{
    return static_cast<int>(FloorMod(m_milliseconds, 60 * MillisecondsPerSecond) / MillisecondsPerSecond);
}

int LocalDateTime::Millisecond() const
{
    return static_cast<int>(FloorMod(m_milliseconds, MillisecondsPerSecond));
}

LocalDateTime LocalDateTime::AddSeconds(double seconds) const
{
    // Each call rounds, so repeated small steps add up their error: sixty steps of 1/60 s move 17
    // ms each, 1020 ms in all.
    return LocalDateTime(m_milliseconds + std::llround(seconds * static_cast<double>(MillisecondsPerSecond)));
}

LocalDateTime LocalDateTime::AddDays(int days) const
{
    return LocalDateTime(m_milliseconds + static_cast<std::int64_t>(days) * MillisecondsPerDay);
}

double LocalDateTime::SecondsSince(LocalDateTime earlier) const
{
    // Subtracting as integers first keeps the difference exact until the conversion; 1500 ms gives
    // 1.5.
    return static_cast<double>(m_milliseconds - earlier.m_milliseconds) / static_cast<double>(MillisecondsPerSecond);
}

} // namespace platform
