/*
 * Checks that GroupThousands puts a comma before each full group of three digits, counted from the
 * right, over the whole 64-bit range.
 */
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace platform {
namespace {

TEST(GroupThousands, GroupsByThreeFromTheRight)
{
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The minus sign is no digit, so -999 gets no comma. The int64 minimum has no positive
    // counterpart, so simply negating the value would overflow.
    const Case cases[] = {
        {0, "0"},
        {5, "5"},
        {999, "999"},
        {1000, "1,000"},
        {25000, "25,000"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-999, "-999"},
        {-1500, "-1,500"},
        {-100000, "-100,000"},
        {2147483647, "2,147,483,647"},
        {-2147483648LL, "-2,147,483,648"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupThousands(c.value), c.text) << c.value;
}

} // namespace
} // namespace platform
