#include "platform/text/DateTimeText.h"

namespace platform {

namespace {

void AppendNumber(std::string& text, int value, int minimumDigits)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minimumDigits)
        text.append(static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    text += digits;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char ToUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Walks the text left to right; every reader returns false and leaves the failure to the caller.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_position == m_text.size(); }

    bool SkipSpaces()
    {
        const std::size_t start = m_position;
        while (!AtEnd() && IsSpace(m_text[m_position]))
            ++m_position;
        return m_position > start;
    }

    bool Expect(char c)
    {
        if (AtEnd() || m_text[m_position] != c)
            return false;
        ++m_position;
        return true;
    }

    bool Peek(char c) const { return !AtEnd() && m_text[m_position] == c; }

    // Reads between `minimumDigits` and `maximumDigits` decimal digits; a longer run of digits is a fault.
    bool ReadNumber(int minimumDigits, int maximumDigits, int& value)
    {
        int count = 0;
        value = 0;
        while (!AtEnd() && IsDigit(m_text[m_position])) {
            if (++count > maximumDigits)
                return false;
            value = value * 10 + (m_text[m_position] - '0');
            ++m_position;
        }
        return count >= minimumDigits;
    }

    // Reads AM or PM in any case; `isPm` tells which.
    bool ReadDesignator(bool& isPm)
    {
        if (m_text.size() - m_position < 2 || ToUpper(m_text[m_position + 1]) != 'M')
            return false;
        const char first = ToUpper(m_text[m_position]);
        if (first != 'A' && first != 'P')
            return false;
        isPm = first == 'P';
        m_position += 2;
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
};

} // namespace

std::string FormatDateTime(LocalDateTime value)
{
    const int hour = value.Hour();
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    std::string text;
    text.reserve(22);
    AppendNumber(text, value.Month(), 1);
    text += '/';
    AppendNumber(text, value.Day(), 1);
    text += '/';
    AppendNumber(text, value.Year(), 4);
    text += ' ';
    AppendNumber(text, hour12, 1);
    text += ':';
    AppendNumber(text, value.Minute(), 2);
    text += ':';
    AppendNumber(text, value.Second(), 2);
    text += hour < 12 ? " AM" : " PM";
    return text;
}

std::optional<LocalDateTime> ParseDateTime(std::string_view text)
{
    Cursor cursor(text);
    cursor.SkipSpaces();

    // The date: M/d/yyyy. The year always has four digits, so a two-digit year is refused, not guessed.
    int month = 0;
    int day = 0;
    int year = 0;
    if (!cursor.ReadNumber(1, 2, month) || !cursor.Expect('/') || !cursor.ReadNumber(1, 2, day) || !cursor.Expect('/')
        || !cursor.ReadNumber(4, 4, year))
        return std::nullopt;

    int hour = 0;
    int minute = 0;
    int second = 0;
    const bool spaceAfterDate = cursor.SkipSpaces();
    if (!cursor.AtEnd()) {
        // The time: h:mm with optional :ss, then AM or PM unless it is a 24-hour time.
        if (!spaceAfterDate || !cursor.ReadNumber(1, 2, hour) || !cursor.Expect(':')
            || !cursor.ReadNumber(2, 2, minute))
            return std::nullopt;
        if (cursor.Peek(':') && (!cursor.Expect(':') || !cursor.ReadNumber(2, 2, second)))
            return std::nullopt;
        const bool spaceAfterTime = cursor.SkipSpaces();
        if (!cursor.AtEnd()) {
            bool isPm = false;
            if (!spaceAfterTime || !cursor.ReadDesignator(isPm))
                return std::nullopt;
            // A 12-hour clock runs 12, 1, ..., 11: hour 0 or 13 with a designator is no time at all.
            if (hour < 1 || hour > 12)
                return std::nullopt;
            hour = hour % 12 + (isPm ? 12 : 0);
            cursor.SkipSpaces();
            if (!cursor.AtEnd())
                return std::nullopt;
        }
    }

    if (!LocalDateTime::IsValidCivil(year, month, day, hour, minute, second))
        return std::nullopt;
    return LocalDateTime::FromCivil(year, month, day, hour, minute, second);
}

} // namespace platform
