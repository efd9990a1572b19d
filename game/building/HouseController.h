#pragma once

#include <vector>

#include "game/building/BuildingGroup.h"
#include "platform/core/Component.h"

namespace platform {
class Node;
}

/// Holds the house's group table for the building: entry g describes group g, and four entries follow
/// the last group for the panel's look-ahead pictures and the finished house.
class HouseController : public platform::Component {
public:
    platform::Node* HouseBuildingGroups = nullptr; ///< the house's detailed groups; set in the scene, read by nothing
    std::vector<BuildingGroup> BuildingGroups;

    /// The group table; it lives as long as this controller.
    const std::vector<BuildingGroup>& buildingsGroup() const;
};
