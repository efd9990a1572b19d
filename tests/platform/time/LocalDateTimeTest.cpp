/*
 * Checks LocalDateTime as a count of milliseconds from 1970-01-01 that converts to and from civil
 * fields. Make builds values from fields and ExpectFields compares them one by one, so a failure
 * names the wrong field. The tables cover validation, day and second arithmetic, and signed
 * differences, mostly at month, year and epoch boundaries.
 */
#include "platform/time/LocalDateTime.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform {
namespace {

struct Civil {
    int year, month, day, hour, minute, second, millisecond;
};

void ExpectFields(LocalDateTime value, const Civil& expected)
{
    EXPECT_EQ(value.Year(), expected.year);
    EXPECT_EQ(value.Month(), expected.month);
    EXPECT_EQ(value.Day(), expected.day);
    EXPECT_EQ(value.Hour(), expected.hour);
    EXPECT_EQ(value.Minute(), expected.minute);
    EXPECT_EQ(value.Second(), expected.second);
    EXPECT_EQ(value.Millisecond(), expected.millisecond);
}

LocalDateTime Make(const Civil& c)
{
    return LocalDateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
}

TEST(LocalDateTime, CivilFieldsRoundTripAndMatchTheEpochCount)
{
    struct Case {
        Civil civil;
        std::int64_t milliseconds;
    };
    // Counts before 1970 are negative and must round down to the day: -1 is the last millisecond
    // of 1969, not a negative time on 1 January 1970. The first and last rows by date are the ends
    // of the valid years, 1 and 9999.
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0, 0}, 0},
        {{1969, 12, 31, 23, 59, 59, 999}, -1},
        {{2024, 6, 24, 15, 5, 9, 0}, 1719241509000},
        {{2000, 2, 29, 12, 0, 0, 0}, 951825600000},
        {{2024, 2, 29, 23, 59, 59, 999}, 1709251199999},
        {{1900, 3, 1, 0, 0, 0, 0}, -2203891200000},
        {{1, 1, 1, 0, 0, 0, 0}, -62135596800000},
        {{9999, 12, 31, 23, 59, 59, 999}, 253402300799999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        const LocalDateTime value = Make(c.civil);
        // Fields to count and count to fields are checked apart, so two errors that cancel out in
        // a round trip still show.
        EXPECT_EQ(value.MillisecondsSinceEpoch(), c.milliseconds);
        ExpectFields(LocalDateTime::FromMilliseconds(c.milliseconds), c.civil);
    }
}

TEST(LocalDateTime, ValidatesLeapDaysAndMonthLengths)
{
    struct Case {
        int year, month, day;
        bool valid;
    };
    // A century year is a leap year only when 400 divides it: 2000 has a 29 February, 1900 has
    // none.
    const Case cases[] = {
        {2024, 2, 29, true},
        {2023, 2, 29, false},
        {2000, 2, 29, true},
        {1900, 2, 29, false},
        {2024, 4, 31, false},
        {2024, 12, 31, true},
        {2024, 13, 1, false},
        {2024, 0, 1, false},
        {2024, 1, 0, false},
        {0, 1, 1, false},
        {10000, 1, 1, false},
        {9999, 12, 31, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(LocalDateTime::IsValidCivil(c.year, c.month, c.day), c.valid);
    }
    EXPECT_FALSE(LocalDateTime::IsValidCivil(2024, 1, 1, 24, 0, 0));
    EXPECT_FALSE(LocalDateTime::IsValidCivil(2024, 1, 1, 23, 60, 0));
    // Second 60 is refused, so a leap second cannot be represented.
    EXPECT_FALSE(LocalDateTime::IsValidCivil(2024, 1, 1, 23, 59, 60));
    EXPECT_FALSE(LocalDateTime::IsValidCivil(2024, 1, 1, 23, 59, 59, 1000));
}

TEST(LocalDateTime, AddDaysCrossesMonthAndYearEndsKeepingTheTime)
{
    struct Case {
        Civil start;
        int days;
        Civil expected;
    };
    // The last row crosses the epoch: 30 hours after it, less 72, is 42 hours before it, which is
    // 06:00 on 30 December 1969.
    const Case cases[] = {
        {{2024, 1, 31, 8, 30, 0, 0}, 1, {2024, 2, 1, 8, 30, 0, 0}},
        {{2024, 2, 28, 8, 30, 0, 0}, 1, {2024, 2, 29, 8, 30, 0, 0}},
        {{2023, 2, 28, 8, 30, 0, 0}, 1, {2023, 3, 1, 8, 30, 0, 0}},
        {{2024, 3, 1, 0, 0, 0, 0}, -1, {2024, 2, 29, 0, 0, 0, 0}},
        {{2024, 12, 31, 23, 59, 59, 0}, 1, {2025, 1, 1, 23, 59, 59, 0}},
        {{2024, 1, 1, 0, 0, 0, 0}, 366, {2025, 1, 1, 0, 0, 0, 0}},
        {{2023, 1, 1, 0, 0, 0, 0}, 365, {2024, 1, 1, 0, 0, 0, 0}},
        {{1970, 1, 2, 6, 0, 0, 0}, -3, {1969, 12, 30, 6, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.start.year << "-" << c.start.month << "-" << c.start.day << " + " << c.days);
        const LocalDateTime later = Make(c.start).AddDays(c.days);
        ExpectFields(later, c.expected);
        // A day is always 86,400 seconds here; no daylight saving shift enters the difference.
        EXPECT_DOUBLE_EQ(later.SecondsSince(Make(c.start)), c.days * 86400.0);
    }
}

TEST(LocalDateTime, SecondsSinceIsSignedAndKeepsMilliseconds)
{
    const LocalDateTime newYear = LocalDateTime::FromCivil(2025, 1, 1);
    const LocalDateTime lastSecond = LocalDateTime::FromCivil(2024, 12, 31, 23, 59, 59, 250);
    EXPECT_DOUBLE_EQ(newYear.SecondsSince(lastSecond), 0.75);
    EXPECT_DOUBLE_EQ(lastSecond.SecondsSince(newYear), -0.75);
    EXPECT_DOUBLE_EQ(
        LocalDateTime::FromCivil(2024, 3, 1).SecondsSince(LocalDateTime::FromCivil(2024, 2, 1)), 29 * 86400.0);
}

TEST(LocalDateTime, AddSecondsRoundsToTheMillisecond)
{
    const LocalDateTime start = LocalDateTime::FromCivil(2024, 12, 31, 23, 59, 59, 500);
    // 0.4 ms rounds to nothing and 0.6 ms to a full one. The negative case rounds to -1 ms, giving
    // 499, where truncation toward zero would leave 500.
    EXPECT_EQ(start.AddSeconds(0.0004), start);
    EXPECT_EQ(start.AddSeconds(0.0006).Millisecond(), 501);
    EXPECT_EQ(start.AddSeconds(-0.0006).Millisecond(), 499);
    ExpectFields(start.AddSeconds(0.5), {2025, 1, 1, 0, 0, 0, 0});
    // 2024 has 366 days, so going back that many lands on the same date and time in 2023.
    ExpectFields(start.AddSeconds(-86400.0 * 366), {2023, 12, 31, 23, 59, 59, 500});
    EXPECT_LT(start, start.AddSeconds(0.001));
}

} // namespace
} // namespace platform
