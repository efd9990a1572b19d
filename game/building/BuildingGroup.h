#pragma once

#include <cstdint>
#include <string>

#include "platform/render/Picture.h"

/// One entry of the house's group table: what the building panel shows while a group is built, how its
/// price grows, what finishing it pays and where the building camera looks. Set by the scene builder.
class BuildingGroup {
public:
    std::string Name;
    std::int32_t StartCost = 0;      ///< coins asked for the group's first object (every group after the first)
    float CostCoef = 0.0f;           ///< coins added to the price after each object of the group
    std::int32_t SpinValue = 0;      ///< spins paid when the group is finished
    float CameraVisotaY = 0.0f;      ///< height of the building camera rig's look-at point, world units
    platform::Picture BuildingImage; ///< the group's picture on the building panel; may be empty

    const std::string& name() const { return Name; }
    std::int32_t startCost() const { return StartCost; }
    float costCoef() const { return CostCoef; }
    std::int32_t spinValue() const { return SpinValue; }
    float cameraVisotaY() const { return CameraVisotaY; }
    const platform::Picture& buildingImage() const { return BuildingImage; }

    bool operator==(const BuildingGroup&) const = default;
};
