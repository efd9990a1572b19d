#include "platform/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

std::string GroupThousands(std::int64_t value)
{
    // The magnitude is taken unsigned so the most negative value has one too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);

    // Written backwards, from the units up, then turned round.
    std::string text;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            text.push_back(',');
        text.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (value < 0)
        text.push_back('-');
    std::reverse(text.begin(), text.end());
    return text;
}

bool ParseDecimal(std::string_view text, double& value)
{
    double read = 0.0;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const char* end = text.data() + text.size();
    auto [rest, fault] = std::from_chars(text.data(), end, read);
    if (fault != std::errc() || rest != end)
        return false;
#else
    // The web toolchain's library reads no floating point with from_chars; strtod in the C locale reads
    // the same texts once the forms from_chars refuses (spaces, "+", hexadecimal, inf) are refused first.
    if (text.empty() || text.front() == '+'
        || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return false;
    const std::string copy(text);
    char* end = nullptr;
    read = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size())
        return false;
#endif
    if (!std::isfinite(read))
        return false;
    value = read;
    return true;
}

} // namespace platform
