#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The decimal digits of `value` grouped by three with "," and a leading "-" when negative (1,234,567),
/// whatever the locale.
std::string GroupThousands(std::int64_t value);

/// Reads the whole of `text` as a finite decimal number in the C++ `from_chars` form (1.5, -2, 3e2; no
/// spaces, no leading "+", no hexadecimal), whatever the locale. Returns false and leaves `value` alone
/// otherwise.
[[nodiscard]] bool ParseDecimal(std::string_view text, double& value);

} // namespace platform
