#include "platform/text/Culture.h"

#include <clocale>
#include <locale>

namespace platform {

void UseEnUsCulture()
{
    // The classic "C" conventions match en-US where it matters to us: "." as the decimal point and
    // no grouping by stream or printf. The amounts and dates the player sees come from our own
    // formatters, which add the "," groups and the 12-hour clock whatever the locale says.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

} // namespace platform
