#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

/// Reading the game's JSON data files so that the first fault of a file reaches the player as one line,
/// "FILE: FIELD: FAULT".
namespace datafile {

using Json = nlohmann::json;

/// The first fault met in a file: the field's path (such as `Groups[2].Objects[0].Size`) and what is wrong.
struct Fault {
    std::string field;
    std::string fault;
};

/// Reads `file` as one JSON object; empty with `error` set to "FILE: FAULT" when it is missing, is not
/// JSON or is not an object.
[[nodiscard]] std::optional<Json> ReadJsonObject(const std::filesystem::path& file, std::string& error);

/// Reads the fields of one JSON object, remembering the first fault and going on with a zero value so that
/// a loader can read everything before it reports. A reader of a nested object reports to the reader of
/// the file, with the nested object's path in front of its field names.
class FieldReader {
public:
    /// A reader of the file's top object; `json` must outlive it.
    explicit FieldReader(const Json& json) : m_json(json) {}
    /// A reader of the object `json` found at `path` (e.g. "Groups[2]") inside the object `parent` reads.
    FieldReader(const Json& json, std::string path, FieldReader& parent)
        : m_json(json), m_path(std::move(path)), m_root(&parent.Root())
    {
    }
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    /// A 32-bit integer.
    std::int32_t Int(const std::string& field);
    /// Any number, as single precision.
    float Float(const std::string& field);
    /// A text.
    std::string Text(const std::string& field);
    /// An array of 32-bit integers.
    std::vector<std::int32_t> Ints(const std::string& field);
    /// A vector of three numbers [x, y, z].
    glm::vec3 Vector(const std::string& field);
    /// An array of [x, y, z] vectors.
    std::vector<glm::vec3> Vectors(const std::string& field);
    /// A colour written "#rrggbb", fully opaque.
    glm::vec4 Colour(const std::string& field);
    /// An array of objects, each read by `readOne(reader)` with a reader of its own at "FIELD[i]".
    template <class ReadOne> void Objects(const std::string& field, ReadOne&& readOne)
    {
        const Json* value = Find(field);
        if (!value)
            return;
        if (!value->is_array()) {
            Fail(field, "must be an array of objects");
            return;
        }
        for (size_t i = 0; i < value->size(); ++i) {
            const std::string item = field + "[" + std::to_string(i) + "]";
            if (!(*value)[i].is_object()) {
                Fail(item, "must be an object of fields");
                continue;
            }
            FieldReader reader((*value)[i], PathOf(item), *this);
            readOne(reader);
        }
    }

    /// Faults `field` unless `value` lies within `low` to `high`; `what` names the quantity in the fault
    /// ("a price", "a torque").
    void Within(const std::string& field, double value, double low, double high, const std::string& what);
    /// Faults `field` unless every component of `value` lies within `-limit` to `limit`.
    void Within(const std::string& field, glm::vec3 value, float limit, const std::string& what);

    /// True when the object has `field`; the field counts as known even when absent, for optional fields.
    bool Has(const std::string& field);
    /// Faults every field that no read asked for: most likely a misspelt one whose value would be lost.
    void NoOtherFields();
    /// Records a fault of `field` (a name inside this object) unless an earlier one was recorded.
    void Fail(const std::string& field, const std::string& fault);

    /// The first fault recorded by this reader or any reader of the same file.
    const std::optional<Fault>& First() const { return m_root ? m_root->m_fault : m_fault; }

private:
    FieldReader& Root() { return m_root ? *m_root : *this; }
    std::string PathOf(const std::string& field) const { return m_path.empty() ? field : m_path + "." + field; }
    const Json* Find(const std::string& field);
    std::int32_t ToInt(const Json& value, const std::string& field);
    glm::vec3 ToVector(const Json& value, const std::string& field);

    const Json& m_json;
    std::string m_path;
    FieldReader* m_root = nullptr;
    std::set<std::string> m_known;
    std::optional<Fault> m_fault;
};

/// True when `reader` met no fault; otherwise false with `error` set to "FILE: FIELD: FAULT".
[[nodiscard]] bool Report(const std::filesystem::path& file, const FieldReader& reader, std::string& error);

} // namespace datafile
