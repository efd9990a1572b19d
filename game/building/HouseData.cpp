#include "game/building/HouseData.h"

#include <array>
#include <utility>

#include "game/building/HouseChecker.h"
#include "game/data/FieldReader.h"

namespace {

using datafile::FieldReader;

// The house stands within a few units of its centre; these bounds only keep out numbers no house has.
constexpr float PlaceLimit = 1000.0f;
// Both limits fit a 32-bit count. A price of 1e9 with a step of 1e9 reaches 2e9 after one object;
// the next step would pass the range, and NextBuildCost then holds the price at 2147483647.
constexpr double MostCoins = 1e9;
constexpr double MostSpins = 1e6;

constexpr std::array<std::pair<HouseShape, std::string_view>, 10> ShapeNames{{
    {HouseShape::Box, "Box"},
    {HouseShape::RoundedBox, "RoundedBox"},
    {HouseShape::Cylinder, "Cylinder"},
    {HouseShape::Cone, "Cone"},
    {HouseShape::Sphere, "Sphere"},
    {HouseShape::Plane, "Plane"},
    {HouseShape::Prism, "Prism"},
    {HouseShape::Roof, "Roof"},
    {HouseShape::Wedge, "Wedge"},
    {HouseShape::Hip, "Hip"},
}};

std::string KnownShapes()
{
    std::string list;
    for (const auto& [shape, name] : ShapeNames)
        list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

HouseObject ReadObject(FieldReader& reader)
{
    HouseObject object;
    const std::string shape = reader.Text("Shape");
    // The match is exact, capitals included. An unknown name leaves the shape at Box, but the
    // fault noted below keeps that house from being returned.
    bool known = false;
    for (const auto& [value, name] : ShapeNames)
        if (name == shape) {
            object.Shape = value;
            known = true;
        }
    if (!known)
        reader.Fail("Shape", "\"" + shape + "\" is not a shape; use one of " + KnownShapes());
    object.Size = reader.Vector("Size");
    // Written as a negated "all above 0" so that a NaN side fails as well. A plane needs a y above
    // 0 too, though it takes only x and z.
    if (!(object.Size.x > 0.0f && object.Size.y > 0.0f && object.Size.z > 0.0f))
        reader.Fail("Size", "every side must be above 0");
    reader.Within("Size", object.Size, PlaceLimit, "a side");
    object.Colour = reader.Colour("Colour");
    object.Position = reader.Vector("Position");
    reader.Within("Position", object.Position, PlaceLimit, "a coordinate");
    // Rotation and Tag may be left out: the object then stands unturned and drops into place.
    if (reader.Has("Rotation")) {
        object.Rotation = reader.Vector("Rotation");
        reader.Within("Rotation", object.Rotation, 360.0f, "an angle");
    }
    // Only growing objects carry a tag; any other text would quietly make the object drop.
    if (reader.Has("Tag")) {
        object.Tag = reader.Text("Tag");
        if (!object.Tag.empty() && object.Tag != "SizeSpawn")
            reader.Fail("Tag", "must be \"SizeSpawn\" (grows into place) or \"\" (drops), is \"" + object.Tag + "\"");
    }
    // No list of names is passed, so a new field has to be read before this call.
    reader.NoOtherFields();
    return object;
}

// Accepts an empty list; LoadHouseData refuses one for Objects but lets Simplified be empty.
std::vector<HouseObject> ReadObjects(FieldReader& reader, const std::string& field)
{
    std::vector<HouseObject> objects;
    reader.Objects(field, [&objects](FieldReader& item) { objects.push_back(ReadObject(item)); });
    return objects;
}

BuildingGroup ReadTableEntry(FieldReader& reader)
{
    BuildingGroup entry;
    entry.Name = reader.Text("Name");
    entry.StartCost = reader.Int("StartCost");
    entry.CostCoef = reader.Float("CostCoef");
    entry.SpinValue = reader.Int("SpinValue");
    entry.CameraVisotaY = reader.Float("CameraVisotaY");
    reader.NoOtherFields();
    if (entry.StartCost < 0)
        reader.Fail("StartCost", "a price of " + std::to_string(entry.StartCost) + " coins is below 0");
    // A negative step would bring the price below 0 and pay the player for building.
    if (entry.CostCoef < 0.0f)
        reader.Fail("CostCoef", "the price cannot fall: " + std::to_string(entry.CostCoef) + " is below 0");
    if (entry.SpinValue < 0)
        reader.Fail("SpinValue", "a reward of " + std::to_string(entry.SpinValue) + " spins is below 0");
    // The checks above cover the lower ends with their own messages; these add the upper ones.
    reader.Within("StartCost", entry.StartCost, 0, MostCoins, "a price");
    reader.Within("CostCoef", entry.CostCoef, 0, MostCoins, "a price step");
    reader.Within("SpinValue", entry.SpinValue, 0, MostSpins, "a reward");
    reader.Within("CameraVisotaY", entry.CameraVisotaY, -PlaceLimit, PlaceLimit, "a camera height");
    return entry;
}

// Faults the first street's houses were drawn with, kept as drawn and known by the objects themselves, so
// the cottage of an old data folder's house.json loads too: the pool's lounger and its back stand on legs
// the cottage does not have; the townhouse's aerial stands above its roof's slope and one hedge above the
// lawn; the farm's hay hoist hangs from the roof built after it, its pulley below it on a rope it does not
// have. Every other fault refuses the file.
struct DrawnObject {
    HouseShape Shape;
    glm::vec3 Size;
    glm::vec3 Position;
};
constexpr std::array<DrawnObject, 7> DrawnFaults{{
    {HouseShape::RoundedBox, {0.6f, 0.14f, 1.2f}, {3.35f, 0.2f, -1.6f}},
    {HouseShape::RoundedBox, {0.6f, 0.1f, 0.6f}, {3.35f, 0.42f, -0.93f}},
    {HouseShape::Cylinder, {0.05f, 0.9f, 0.05f}, {0.5f, 7.81f, 0.8f}},
    {HouseShape::Box, {0.7f, 0.05f, 0.05f}, {0.5f, 8.06f, 0.8f}},
    {HouseShape::RoundedBox, {0.7f, 0.55f, 2.8f}, {2.9f, 0.35f, 0.2f}},
    {HouseShape::Cylinder, {0.08f, 0.9f, 0.08f}, {0.0f, 3.75f, -1.55f}},
    {HouseShape::Box, {0.1f, 0.1f, 0.1f}, {0.0f, 3.5f, -1.9f}},
}};

bool Drawn(const HouseData& house, const HouseFault& fault)
{
    if (fault.Group < 0 || fault.Object < 0 || !fault.Rule.starts_with("floats"))
        return false;
    const HouseObject& object = house.Groups[static_cast<size_t>(fault.Group)].Objects[static_cast<size_t>(fault.Object)];
    for (const DrawnObject& drawn : DrawnFaults)
        if (drawn.Shape == object.Shape && drawn.Size == object.Size && drawn.Position == object.Position)
            return true;
    return false;
}

} // namespace

std::string_view HouseShapeName(HouseShape shape)
{
    for (const auto& [value, name] : ShapeNames)
        if (value == shape)
            return name;
    return "?";
}

std::optional<HouseData> LoadHouseData(const std::filesystem::path& file, std::string& error)
{
    const std::optional<datafile::Json> json = datafile::ReadJsonObject(file, error);
    if (!json)
        return std::nullopt;
    FieldReader reader(*json);
    HouseData house;
    reader.Objects("Groups", [&house](FieldReader& group) {
        HouseGroupData data;
        data.Objects = ReadObjects(group, "Objects");
        data.Simplified = ReadObjects(group, "Simplified");
        group.NoOtherFields();
        if (data.Objects.empty())
            group.Fail("Objects", "a group needs at least one object");
        house.Groups.push_back(std::move(data));
    });
    if (house.Groups.empty())
        reader.Fail("Groups", "the house needs at least one group");
    reader.Objects(
        "BuildingGroups", [&house](FieldReader& entry) { house.BuildingGroups.push_back(ReadTableEntry(entry)); });
    reader.NoOtherFields();

    // The panel's four picture slots read the table three entries past the group being built, and a
    // finished house reads the entry after the last group.
    const size_t needed = house.Groups.size() + 4;
    if (!house.Groups.empty() && house.BuildingGroups.size() != needed)
        reader.Fail("BuildingGroups",
            "needs " + std::to_string(needed) + " entries (one for each of the " + std::to_string(house.Groups.size())
                + " groups and 4 after them), has " + std::to_string(house.BuildingGroups.size()));
    if (!datafile::Report(file, reader, error))
        return std::nullopt;
    // The house stands as the game will build it: resting, apart, on its plot, its camera framing it.
    for (const HouseFault& fault : CheckHouse(house))
        if (!Drawn(house, fault)) {
            error = file.string() + ": " + DescribeFault(house, fault);
            return std::nullopt;
        }
    return house;
}
