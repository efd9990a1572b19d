/*
 * Reads a JSON file into typed values while noting what is wrong with it. Getters do not stop on a
 * bad field: they record a fault through Fail and return a placeholder, so a caller can read
 * everything straight through and ask Report once at the end. Each lookup also notes the field's
 * name, and NoOtherFields compares the object against those notes, so it belongs after the last
 * read.
 */
#include "game/data/FieldReader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace datafile {

std::optional<Json> ReadJsonObject(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read (missing or not readable)";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, broken text gives a discarded value instead of a throw.
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        error = file.string() + ": is not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = file.string() + ": must be a JSON object of fields";
        return std::nullopt;
    }
    return json;
}

std::int32_t FieldReader::Int(const std::string& field)
{
    const Json* value = Find(field);
    return value ? ToInt(*value, field) : 0;
}

float FieldReader::Float(const std::string& field)
{
    const Json* value = Find(field);
    if (!value)
        return 0.0f;
    if (!value->is_number()) {
        Fail(field, "must be a number");
        return 0.0f;
    }
    const double wide = value->get<double>();
    // Checked while still a double: 1e39 does not fit a float.
    if (std::abs(wide) > std::numeric_limits<float>::max()) {
        Fail(field, "is outside the single-precision range");
        return 0.0f;
    }
    return static_cast<float>(wide);
}

std::string FieldReader::Text(const std::string& field)
{
    const Json* value = Find(field);
    if (!value)
        return {};
    if (!value->is_string()) {
        Fail(field, "must be a text in quotes");
        return {};
    }
    return value->get<std::string>();
}

std::vector<std::int32_t> FieldReader::Ints(const std::string& field)
{
    std::vector<std::int32_t> result;
    const Json* value = Find(field);
    if (!value)
        return result;
    if (!value->is_array()) {
        Fail(field, "must be an array of integers");
        return result;
    }
    // Entries are named by index, so a bad third entry of "Costs" is passed on as "Costs[2]".
    for (size_t i = 0; i < value->size(); ++i)
        result.push_back(ToInt((*value)[i], field + "[" + std::to_string(i) + "]"));
    return result;
}

glm::vec3 FieldReader::Vector(const std::string& field)
{
    const Json* value = Find(field);
    return value ? ToVector(*value, field) : glm::vec3(0.0f);
}

std::vector<glm::vec3> FieldReader::Vectors(const std::string& field)
{
    std::vector<glm::vec3> result;
    const Json* value = Find(field);
    if (!value)
        return result;
    if (!value->is_array()) {
        Fail(field, "must be an array of [x, y, z] vectors");
        return result;
    }
    for (size_t i = 0; i < value->size(); ++i)
        result.push_back(ToVector((*value)[i], field + "[" + std::to_string(i) + "]"));
    return result;
}

glm::vec4 FieldReader::Colour(const std::string& field)
{
    const Json* value = Find(field);
    if (!value)
        return glm::vec4(1.0f);
    const std::string text = value->is_string() ? value->get<std::string>() : std::string();
    // The length and digit checks come first so that stoul below cannot throw.
    const bool hex = text.size() == 7 && text[0] == '#'
        && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) {
        Fail(field, "must be a colour written \"#rrggbb\", is " + value->dump());
        return glm::vec4(1.0f);
    }
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    // "#ff8000" gives 1, 128/255 or about 0.502, and 0, with alpha always 1.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
        static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

namespace {

std::string Number(double value)
{
    // Streamed at default precision, 0.5 prints as "0.5", where std::to_string would give
    // "0.500000".
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

void FieldReader::Within(const std::string& field, double value, double low, double high, const std::string& what)
{
    // Written as a negated range test so that NaN fails too; both ends are allowed.
    if (!(value >= low && value <= high))
        Fail(field, what + " of " + Number(value) + " is outside " + Number(low) + " to " + Number(high));
}

void FieldReader::Within(const std::string& field, glm::vec3 value, float limit, const std::string& what)
{
    for (int axis = 0; axis < 3; ++axis)
        if (!(std::abs(value[axis]) <= limit)) {
            Fail(field,
                what + " of " + Number(value[axis]) + " in [x, y, z] entry " + std::to_string(axis) + " is outside "
                    + Number(-limit) + " to " + Number(limit));
            // One axis out of range condemns the vector, so the rest go unchecked.
            return;
        }
}

bool FieldReader::Has(const std::string& field)
{
    // Asking about an optional field marks it as known, so NoOtherFields accepts it even if it is
    // never read.
    m_known.insert(field);
    return m_json.contains(field);
}

void FieldReader::NoOtherFields()
{
    // A field not yet asked for counts as unknown here, so an early call would refuse valid
    // fields.
    for (auto it = m_json.begin(); it != m_json.end(); ++it)
        if (!m_known.contains(it.key()))
            Fail(it.key(), "is not a field of this asset");
}

void FieldReader::Fail(const std::string& field, const std::string& fault)
{
    // Only the first fault is kept, since later ones may merely follow from the placeholder an
    // earlier one returned.
    std::optional<Fault>& first = Root().m_fault;
    if (!first)
        first = Fault{PathOf(field), fault};
}

const Json* FieldReader::Find(const std::string& field)
{
    m_known.insert(field);
    auto it = m_json.find(field);
    if (it == m_json.end()) {
        Fail(field, "is missing");
        return nullptr;
    }
    // Points into m_json, so it is valid only while that value lives unchanged.
    return &*it;
}

std::int32_t FieldReader::ToInt(const Json& value, const std::string& field)
{
    if (!value.is_number_integer()) {
        Fail(field, "must be an integer");
        return 0;
    }
    const auto wide = value.get<std::int64_t>();
    // The library keeps parsed non-negative integers as unsigned. 18446744073709551615 would read
    // as -1 in `wide` and pass the signed test, so unsigned values are compared in their own type.
    if (value.is_number_unsigned()
            ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
            : wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
        Fail(field, "is outside the 32-bit integer range");
        return 0;
    }
    return static_cast<std::int32_t>(wide);
}

glm::vec3 FieldReader::ToVector(const Json& value, const std::string& field)
{
    // The size is tested before the entries, since `||` stops at the first true part and the
    // indexing needs three entries.
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number()
        || !value[2].is_number()) {
        Fail(field, "must be a vector of three numbers [x, y, z]");
        return glm::vec3(0.0f);
    }
    // A number beyond single precision would read as infinity.
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(value[axis].get<double>()) > std::numeric_limits<float>::max()) {
            Fail(field, "is outside the single-precision range");
            return glm::vec3(0.0f);
        }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

bool Report(const std::filesystem::path& file, const FieldReader& reader, std::string& error)
{
    // No fault leaves `error` as it was.
    if (!reader.First())
        return true;
    // A fault quotes what the file holds, which may hold a line break: the report stays one line.
    error.clear();
    for (const char c : file.string() + ": " + reader.First()->field + ": " + reader.First()->fault) {
        // Through unsigned char, UTF-8 bytes from 0x80 up stay above 0x20; as a signed char they
        // would be negative and get escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            error += "\\n";
        else if (byte < 0x20 || byte == 0x7f) {
            // The high and then the low four bits pick the digits: a tab, 0x09, becomes "\x09".
            static constexpr char Hex[] = "0123456789abcdef";
            error += {'\\', 'x', Hex[byte >> 4], Hex[byte & 15]};
        } else
            error += c;
    }
    return false;
}

} // namespace datafile
