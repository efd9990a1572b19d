#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/SettingsStore.h"

/// A stored integer as the game reads it back. A 32-bit integer is taken as it stands. A number the store keeps as
/// text (a fraction, one beyond the 32-bit range, or digits written between quotes, spaces round them allowed) is
/// taken as the nearest 32-bit integer, halves away from zero: 1.5 is 2, 1e30 the largest. Anything else is no
/// number at all.
struct StoredInt {
    std::optional<std::int32_t> value; ///< none when the key holds no number
    std::string found;                 ///< what the key holds, as a line tells it: 12, 1e30, " 12 ", "lots"
    bool asStored = true;              ///< the value is the stored 32-bit integer itself, not read from a text
};

/// Reads a value of the store.
StoredInt ReadStoredInt(const platform::SettingValue& stored);

/// The start of a line about `key`: the store's file and the key, then " holds " and what it holds.
std::string StoredIntLine(const platform::SettingsStore& store, std::string_view key, const StoredInt& read);
