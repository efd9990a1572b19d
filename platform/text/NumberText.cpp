#include "platform/text/NumberText.h"

#include <algorithm>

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

} // namespace platform
