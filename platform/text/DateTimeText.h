#pragma once

#include "platform/time/LocalDateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The en-US general date-time text, e.g. 6/24/2024 3:05:09 PM: midnight is 12:xx AM, noon is 12:xx PM;
/// month, day and hour without leading zeros, four-digit year; milliseconds are dropped.
std::string FormatDateTime(LocalDateTime value);

/// Reads the text back; accepts what FormatDateTime writes plus leading zeros, surrounding spaces,
/// lower-case am/pm, a missing seconds field, a 24-hour time without AM/PM, and a date alone (midnight);
/// anything else, or an impossible date or time, gives nullopt.
std::optional<LocalDateTime> ParseDateTime(std::string_view text);

} // namespace platform
