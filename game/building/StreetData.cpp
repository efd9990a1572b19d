/*
 * Reads the list of hand-made houses with their files, and answers for any house number which
 * house stands there and how many groups come before it. Numbers below the length of the list are
 * served from the loaded data; higher ones go to the generator, whose latest results are kept
 * between calls.
 */
#include "game/building/StreetData.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>

#include "game/building/HouseGenerator.h"
#include "game/data/FieldReader.h"
#include "platform/core/Assert.h"

namespace {

// A house file is named, not pathed: the street reads only the files of its own folder.
bool PlainFileName(const std::string& name)
{
    // Refusing separators and a leading dot keeps out subfolders and "..". The extension must
    // match exactly, so "a.JSON" is refused.
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos
        && std::filesystem::path(name).extension() == ".json";
}

} // namespace

std::optional<StreetData> LoadStreetData(const std::filesystem::path& folder, std::string& error)
{
    const std::filesystem::path file = folder / "street.json";
    const std::optional<datafile::Json> json = datafile::ReadJsonObject(file, error);
    if (!json)
        return std::nullopt;
    datafile::FieldReader reader(*json);
    std::vector<std::string> files;
    StreetData street;
    reader.Objects("Houses", [&street, &files](datafile::FieldReader& entry) {
        StreetHouse house;
        house.Name = entry.Text("Name");
        const std::string name = entry.Text("File");
        entry.NoOtherFields();
        if (house.Name.empty())
            entry.Fail("Name", "the player reads it when the house comes next; it cannot be empty");
        if (!PlainFileName(name))
            entry.Fail("File", "must name a .json file in this folder, is \"" + name + "\"");
        // Both lists grow together, even for a faulty entry, so files[h] stays the file of
        // Houses[h].
        files.push_back(name);
        street.Houses.push_back(std::move(house));
    });
    if (street.Houses.empty())
        reader.Fail("Houses", "the street needs at least one house");
    reader.NoOtherFields();
    // Faults gathered from the whole list are reported before any house file is opened, so a
    // refused name never becomes a path.
    if (!datafile::Report(file, reader, error))
        return std::nullopt;

    for (size_t h = 0; h < files.size(); ++h) {
        std::optional<HouseData> house = LoadHouseData(folder / files[h], error);
        if (!house)
            return std::nullopt;
        street.Houses[h].House = std::move(*house);
    }
    return street;
}

bool IsGeneratedHouse(const StreetData& street, int number)
{
    // With 3 hand-made houses, 0 to 2 are hand-made and 3 is the first generated one.
    return number >= static_cast<int>(street.Houses.size());
}

StreetHouse HouseOfStreet(const StreetData& street, int number, int version)
{
    RH_ASSERT(number >= 0, "HouseOfStreet: a house number counts from 0");
    // A hand-made house ignores the version.
    if (!IsGeneratedHouse(street, number))
        return street.Houses[static_cast<size_t>(number)];
    RH_ASSERT(IsKnownGeneratorVersion(version), "HouseOfStreet: ask for a generator version this build knows");
    // The scene asks for the same few houses near the camera at every start: the last ones made are kept.
    struct Made {
        int number;
        int version;
        StreetHouse house;
    };
    // Number and version are key enough, as the generator is given nothing else. A hit does not
    // move its entry, so the house made earliest goes first.
    static std::deque<Made> recent;
    for (const Made& made : recent)
        if (made.number == number && made.version == version)
            return made.house;
    if (recent.size() >= 8)
        recent.pop_front();
    return recent.emplace_back(Made{number, version, GenerateHouse(number, version)}).house;
}

int GroupsBefore(const StreetData& street, int number)
{
    // Summed in 64 bits, because ten groups a house can pass the largest int before the cap below.
    // With hand-made houses of 4, 5 and 6 groups, house 5 has 15 + 2 * 10 = 35 before it.
    std::int64_t groups = 0;
    const int handMade = std::min(number, static_cast<int>(street.Houses.size()));
    for (int h = 0; h < handMade; ++h)
        groups += static_cast<std::int64_t>(street.Houses[static_cast<size_t>(h)].House.Groups.size());
    groups += static_cast<std::int64_t>(std::max(0, number - handMade)) * GeneratedHouseGroups;
    return static_cast<int>(std::min<std::int64_t>(groups, std::numeric_limits<int>::max()));
}
