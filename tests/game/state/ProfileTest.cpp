/*
 * Checks how Profile turns amounts into text and how its setters and adders treat values at the
 * edge of their range. The formatting tests need no profile state, while the others change static
 * values and reset them at the end.
 */
#include <gtest/gtest.h>
#include <locale>

#include "game/state/Profile.h"

namespace {

TEST(ProfileTest, FullAmountsGroupThousandsWithCommas)
{
    // The smallest value is written as a subtraction because 2147483648 does not fit in an int,
    // even with a minus sign in front.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"},
        {5, "5"},
        {999, "999"},
        {25000, "25,000"},
        {1234567, "1,234,567"},
        {-1500, "-1,500"},
        {2147483647, "2,147,483,647"},
        {-2147483647 - 1, "-2,147,483,648"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Profile::CostToString(value), text) << value;
}

TEST(ProfileTest, AbbreviatedAmountsTruncateAndNeverRound)
{
    struct Case {
        std::int32_t value;
        const char* withZero;
        const char* without;
    };
    // Digits are cut off: 1999 gives 1.9K, and 999999 stays at 999.9K where rounding would give
    // 1000.0K.
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1.0K", "1K"},
        {1050, "1.0K", "1K"},
        {1500, "1.5K", "1K"},
        {1999, "1.9K", "1K"},
        {12345, "12.3K", "12K"},
        {100000, "100.0K", "100K"},
        {999999, "999.9K", "999K"},
        {1000000, "1.0M", "1M"},
        {1234567, "1.2M", "1M"},
        {999999999, "999.9M", "999M"},
        {1000000000, "1.0B", "1B"},
        {1999999999, "1.9B", "1B"},
        {2147483647, "2.1B", "2B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Profile::CostToThousendFormat(c.value, true), c.withZero) << c.value;
        EXPECT_EQ(Profile::CostToThousendFormat(c.value, false), c.without) << c.value;
    }
}

// A machine whose locale groups digits with "." must still see "," in the game.
struct DotGrouping : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    char do_decimal_point() const override { return ','; }
    // The character's value is the group size, so this is the number 3 and not the digit "3".
    std::string do_grouping() const override { return "\3"; }
};

TEST(ProfileTest, FormatsIgnoreTheMachineLocale)
{
    // The locale owns the new facet and deletes it, so no delete is needed here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DotGrouping));
    EXPECT_EQ(Profile::CostToString(1234567), "1,234,567");
    EXPECT_EQ(Profile::CostToThousendFormat(1234567, true), "1.2M");
    // The global locale belongs to the whole process, so later tests would otherwise inherit the
    // dots.
    std::locale::global(previous);
}

TEST(ProfileTest, TheSeventhDailyRewardStartsANewStreak)
{
    // Just 7 is turned into 0. Other values outside the range, such as 8 and -1, are stored as
    // given.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {6, 6}, {7, 0}, {8, 8}, {-1, -1}};
    for (const auto& [value, stored] : cases) {
        Profile::SetRewardDayStreak(value);
        EXPECT_EQ(Profile::rewardDayStreak(), stored) << value;
    }
    Profile::ResetToDefaults();
}

TEST(ProfileTest, CoinsAndSpinsAddedAtTheTopStayAtTheMaximum)
{
    Profile::ResetToDefaults();
    Profile::SetSpins(2147483647);
    Profile::AddSpins(1);
    EXPECT_EQ(Profile::spins(), 2147483647);
    Profile::SetMoney(2147480000);
    // The plain sum, 2147730000, would overflow a 32-bit integer, so the balance stops at
    // 2147483647.
    Profile::AddMoney(250000);
    EXPECT_EQ(Profile::money(), 2147483647);
    // A negative amount subtracts as usual, even from the maximum.
    Profile::AddMoney(-47);
    EXPECT_EQ(Profile::money(), 2147483600);
    Profile::ResetToDefaults();
}

} // namespace
