#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// The decimal digits of `value` grouped by three with "," and a leading "-" when negative (1,234,567),
/// whatever the locale.
std::string GroupThousands(std::int64_t value);

} // namespace platform
