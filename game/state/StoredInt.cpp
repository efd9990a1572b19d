#include "game/state/StoredInt.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "game/state/SharedRules.h"
#include "platform/text/NumberText.h"

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

StoredInt ReadStoredInt(const platform::SettingValue& stored)
{
    if (const auto* number = std::get_if<std::int32_t>(&stored))
        return {*number, std::to_string(*number), true};
    const std::string& text = std::get<std::string>(stored);
    double read = 0.0;
    // A number as the file spells it shows as it is; any other text between quotes.
    const bool bare = platform::ParseDecimal(text, read);
    StoredInt result{std::nullopt, bare ? text : "\"" + text + "\"", false};
    if (bare || platform::ParseDecimal(Trimmed(text), read)) {
        // Clamped in double first: a cast of a double beyond the 64-bit range is undefined.
        const double nearest = std::clamp(std::round(read), -4e18, 4e18);
        result.value = rules::Saturated(static_cast<std::int64_t>(nearest));
    }
    return result;
}

std::string StoredIntLine(const platform::SettingsStore& store, std::string_view key, const StoredInt& read)
{
    return store.FilePath().string() + ": \"" + std::string(key) + "\" holds " + read.found;
}
