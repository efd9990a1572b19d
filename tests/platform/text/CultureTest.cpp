#include "platform/text/Culture.h"
#include "platform/text/DateTimeText.h"
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>

namespace platform {
namespace {

// Groups thousands with "." as much of continental Europe does.
class DotGrouping : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return '.'; }
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

// Every test here changes the process-wide locale; it is put back afterwards.
class GlobalLocale : public testing::Test {
protected:
    void SetUp() override
    {
        std::locale::global(std::locale(std::locale::classic(), new DotGrouping));
        // Without this the checks below would prove nothing.
        ASSERT_EQ(StreamText(1234567), "1.234.567");
    }
    void TearDown() override { std::locale::global(m_saved); }

    static std::string StreamText(int value)
    {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }

private:
    std::locale m_saved;
};

TEST_F(GlobalLocale, OurTextsKeepTheEnUsFormUnderAForeignLocale)
{
    EXPECT_EQ(GroupThousands(1234567), "1,234,567");
    const LocalDateTime value = LocalDateTime::FromCivil(2024, 6, 24, 15, 5, 9);
    EXPECT_EQ(FormatDateTime(value), "6/24/2024 3:05:09 PM");
    EXPECT_EQ(ParseDateTime("6/24/2024 3:05:09 PM"), value);
}

TEST_F(GlobalLocale, UseEnUsCultureStopsTheLocaleFromGroupingStreams)
{
    UseEnUsCulture();
    EXPECT_EQ(StreamText(1234567), "1234567");
    std::ostringstream decimal;
    decimal << 2.5;
    EXPECT_EQ(decimal.str(), "2.5");
}

} // namespace
} // namespace platform
