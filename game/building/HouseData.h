#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/building/BuildingGroup.h"

/// The shapes a house object can take, one for each kind the renderer makes.
enum class HouseShape { Box, RoundedBox, Cylinder, Cone, Sphere, Plane, Prism, Roof, Wedge, Hip };

/// The name of `shape` as written in `house.json` ("RoundedBox").
std::string_view HouseShapeName(HouseShape shape);

/// One object of the house: a shape of `Size` world units (its bounding box before it is turned; a plane
/// takes x and z) in one colour, placed in the house's frame.
struct HouseObject {
    HouseShape Shape = HouseShape::Box;
    glm::vec3 Size{1.0f};
    glm::vec4 Colour{1.0f};
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f}; ///< Euler degrees
    std::string Tag;          ///< "SizeSpawn" grows into place when built; anything else drops

    bool operator==(const HouseObject&) const = default;
};

/// One group of the house: its objects in build order, and the simplified form that may stand in for it
/// once it is finished (no objects: the group has none).
struct HouseGroupData {
    std::vector<HouseObject> Objects;
    std::vector<HouseObject> Simplified;

    bool operator==(const HouseGroupData&) const = default;
};

/// The house of `house.json`: its groups in build order and the group table, which holds four entries
/// more than there are groups (the panel's picture slots look three groups ahead). The table's pictures
/// are left empty; the scene makes them.
struct HouseData {
    std::vector<HouseGroupData> Groups;
    std::vector<BuildingGroup> BuildingGroups;

    bool operator==(const HouseData&) const = default;
};

/// Reads and checks `house.json`; empty with `error` set to "FILE: FIELD: FAULT" when the file is missing,
/// unreadable or breaks a rule the building relies on.
[[nodiscard]] std::optional<HouseData> LoadHouseData(const std::filesystem::path& file, std::string& error);
