#include "platform/store/StoreJson.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace platform {
namespace {

using Json = nlohmann::json;

// Whether `value` is a 32-bit integer, which the store holds as one.
bool IsInt32(const Json& value)
{
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min()
        && value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
}

// Why a stored value cannot be taken (the store holds 32-bit integers and texts), or an empty text when it can.
// Any other number is kept as its text: its reader knows what the nearest value it can use is, and says so.
std::string Unusable(const Json& value)
{
    if (value.is_string() || value.is_number())
        return {};
    if (value.is_array())
        return "an array, not an integer or a text";
    if (value.is_object())
        return "an object, not an integer or a text";
    return value.dump() + ", not an integer or a text";
}

// The JSON library's own reader, told to report a fault instead of throwing it.
struct ReaderWithoutExceptions : nlohmann::detail::json_sax_dom_parser<Json> {
    explicit ReaderWithoutExceptions(Json& into) : json_sax_dom_parser(into, false) {}
    // A fraction or an exponent is no 32-bit integer: it is kept as the file spells it (1e3, not 1000.0).
    bool number_float(double, const std::string& spelling)
    {
        std::string text = spelling;
        return json_sax_dom_parser::string(text);
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&)
    {
        failed = true;
        errorByte = position;
        return false;
    }
    bool failed = false;
    std::size_t errorByte = 0;
};

} // namespace

ParsedStore ParseStore(const FileRead& read)
{
    ParsedStore result;
    if (read.notRegular) {
        result.fault = "not a regular file";
        return result;
    }
    if (!read.bytes) {
        result.fault = std::string("cannot be read: ") + std::strerror(read.error);
        return result;
    }
    if (read.bytes->find_first_not_of(" \t\r\n") == std::string::npos) {
        result.fault = "empty file";
        return result;
    }
    Json json;
    ReaderWithoutExceptions reader(json);
    if (!Json::sax_parse(*read.bytes, &reader) || reader.failed) {
        result.fault = "parse error at byte " + std::to_string(reader.errorByte);
        return result;
    }
    // Keys that are all unusable leave nothing of the player's progress: that is damage, and such a file
    // must never become the last good copy.
    if (json.is_object() && !json.empty()
        && std::none_of(json.begin(), json.end(), [](const Json& value) { return Unusable(value).empty(); }))
        result.fault = "holds no usable key";
    else if (json.is_object())
        result.object = std::move(json);
    else
        result.fault = std::string("holds a JSON ") + json.type_name() + ", not an object";
    return result;
}

void AdoptStoredValues(
    const Json& object, const std::filesystem::path& file, SettingsStore::ValueMap& values, std::string& faults)
{
    for (const auto& [key, value] : object.items()) {
        const std::string fault = Unusable(value);
        if (!fault.empty())
            faults += "rollhouse: " + file.string() + ": key " + Json(key).dump() + " holds " + fault + "; ignored\n";
        else if (value.is_string())
            values.insert_or_assign(key, value.get<std::string>());
        else if (IsInt32(value))
            values.insert_or_assign(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
        else
            values.insert_or_assign(key, value.dump());
    }
}

std::string StoreText(const SettingsStore::ValueMap& values)
{
    Json object = Json::object();
    for (const auto& entry : values)
        std::visit([&object, &key = entry.first](const auto& held) { object[key] = held; }, entry.second);
    return object.dump(4, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace platform
