#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/store/SettingsStore.h"
#include "platform/store/StoreFiles.h"

namespace platform {

/// The JSON object a store's file holds, or why it holds none.
struct ParsedStore {
    std::optional<nlohmann::json> object;
    std::string fault; ///< a few words, e.g. "parse error at byte 12"
};

/// Reads what `read` found as a store's JSON object. A fraction or an exponent is kept as the text the file spells it
/// with; a file that is empty, not JSON, not an object, or an object none of whose values the store can hold is
/// damage, with its fault. Throws nothing: the browser build runs without exceptions.
ParsedStore ParseStore(const FileRead& read);

/// Takes every value of `object` the store can hold into `values`: texts, 32-bit integers, and any other number as
/// the text it is written as. Each other value is dropped alone, with one line in `faults` naming `file` and the key.
void AdoptStoredValues(const nlohmann::json& object, const std::filesystem::path& file, SettingsStore::ValueMap& values,
    std::string& faults);

/// The bytes of a store's file holding `values`: one JSON object, indented, ending in a line break; bytes of a text
/// that are not UTF-8 become U+FFFD.
std::string StoreText(const SettingsStore::ValueMap& values);

} // namespace platform
