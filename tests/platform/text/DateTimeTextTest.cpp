/*
 * Checks that FormatDateTime writes one fixed month/day/year text with a 12-hour clock, and that
 * ParseDateTime reads that text and several looser spellings back. Rows hold plain civil fields,
 * which Make turns into a LocalDateTime to compare with. Text that is not a real date and time
 * must come back as std::nullopt, not as a nearby value.
 */
#include "platform/text/DateTimeText.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Civil {
    int year, month, day, hour, minute, second;
};

LocalDateTime Make(const Civil& c)
{
    return LocalDateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
}

TEST(DateTimeText, WritesTheEnUsFormAndReadsItBack)
{
    struct Case {
        Civil civil;
        const char* text;
    };
    // Hour 0 is written as 12 AM and hour 12 as 12 PM; later hours lose 12, so 15 becomes 3 PM.
    // Month, day and hour stay unpadded, but year 1 must become 0001 because the parser refuses a
    // year without four digits.
    const Case cases[] = {
        {{2024, 6, 24, 15, 5, 9}, "6/24/2024 3:05:09 PM"},
        {{2024, 1, 1, 0, 0, 0}, "1/1/2024 12:00:00 AM"},
        {{2024, 1, 1, 0, 30, 5}, "1/1/2024 12:30:05 AM"},
        {{2024, 7, 4, 12, 0, 0}, "7/4/2024 12:00:00 PM"},
        {{2024, 7, 4, 12, 59, 59}, "7/4/2024 12:59:59 PM"},
        {{2024, 11, 5, 11, 59, 59}, "11/5/2024 11:59:59 AM"},
        {{2023, 12, 31, 23, 59, 59}, "12/31/2023 11:59:59 PM"},
        {{2024, 2, 29, 9, 7, 3}, "2/29/2024 9:07:03 AM"},
        {{1, 1, 1, 1, 0, 0}, "1/1/0001 1:00:00 AM"},
        {{9999, 12, 31, 23, 59, 59}, "12/31/9999 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatDateTime(Make(c.civil)), c.text);
        EXPECT_EQ(ParseDateTime(c.text), Make(c.civil));
    }
}

TEST(DateTimeText, DropsMillisecondsInTheText)
{
    const LocalDateTime value = LocalDateTime::FromCivil(2024, 6, 24, 15, 5, 9, 999);
    // The 999 ms are cut off, not rounded: 9.999 seconds stays :09 and does not become :10.
    EXPECT_EQ(FormatDateTime(value), "6/24/2024 3:05:09 PM");
    EXPECT_EQ(ParseDateTime(FormatDateTime(value)), LocalDateTime::FromCivil(2024, 6, 24, 15, 5, 9));
}

TEST(DateTimeText, ReadsTheLooserFormsAPlayerFileMayHold)
{
    struct Case {
        const char* text;
        Civil civil;
    };
    // Missing seconds, or a missing time, count as zero. Without AM or PM the hour is on the
    // 24-hour clock.
    const Case cases[] = {
        {"06/24/2024 03:05:09 PM", {2024, 6, 24, 15, 5, 9}},
        {"  6/24/2024 3:05:09 PM \t", {2024, 6, 24, 15, 5, 9}},
        {"6/24/2024 3:05:09 pm", {2024, 6, 24, 15, 5, 9}},
        {"6/24/2024 12:05:09 am", {2024, 6, 24, 0, 5, 9}},
        {"6/24/2024 3:05 PM", {2024, 6, 24, 15, 5, 0}},
        {"6/24/2024 15:05:09", {2024, 6, 24, 15, 5, 9}},
        {"6/24/2024 00:00", {2024, 6, 24, 0, 0, 0}},
        {"6/24/2024 23:59:59", {2024, 6, 24, 23, 59, 59}},
        {"6/24/2024", {2024, 6, 24, 0, 0, 0}},
        {"2/29/2024 ", {2024, 2, 29, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDateTime(c.text), Make(c.civil)) << c.text;
}

TEST(DateTimeText, RefusesImpossibleOrForeignText)
{
    // With AM or PM the hour must lie in 1 to 12, so 13 PM and 0 AM fail even though a bare 00:00
    // is accepted.
    const char* const cases[] = {
        "",
        "   ",
        "2/30/2024 1:00:00 PM",
        "2/29/2023",
        "4/31/2024",
        "13/1/2024",
        "0/1/2024",
        "6/0/2024",
        "6/24/0000",
        "6/24/24 3:05:09 PM",
        "6/24/12345",
        "6/24/2024 13:00:00 PM",
        "6/24/2024 0:30:00 AM",
        "6/24/2024 24:00:00",
        "6/24/2024 3:60:00 PM",
        "6/24/2024 3:05:60 PM",
        "6/24/2024 3:5:09 PM",
        "6/24/2024 3 PM",
        "6/24/2024 3:05:09 XM",
        "6/24/2024 3:05:09 P",
        "6/24/2024 3:05:09 PMM",
        "6/24/2024 3:05:09 PM extra",
        "6/24/2024 3:05:09PM",
        "6/24/20243:05:09 PM",
        "2024-06-24 15:05:09",
        "24.6.2024 15:05:09",
        "+6/24/2024",
        "6/24/2024 -3:05:09 PM",
    };
    // The quotes make the empty and blank rows visible in a failure message.
    for (const char* text : cases)
        EXPECT_EQ(ParseDateTime(text), std::nullopt) << '"' << text << '"';
}

} // namespace
} // namespace platform
