/*
 * Loads the street in two passes: first the list of names and files, then the house files
 * themselves. The file names are held in a local list beside the houses, matched by index, and a
 * fault ends the load with no partial street returned.
 */
#include "game/building/StreetData.h"

#include "game/data/FieldReader.h"

namespace {

// A house file is named, not pathed: the street reads only the files of its own folder.
bool PlainFileName(const std::string& name)
{
    // "house.json" passes; "a/house.json", ".json" and "house.JSON" do not.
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
        // Both lists grow even for a faulty entry, so index h means the same house in each.
        files.push_back(name);
        street.Houses.push_back(std::move(house));
    });
    if (street.Houses.empty())
        reader.Fail("Houses", "the street needs at least one house");
    reader.NoOtherFields();
    // Returning here keeps a refused file name from ever being opened.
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
