/*
 * Gives out the group table by reference, without a copy.
 */
#include "game/building/HouseController.h"

const std::vector<BuildingGroup>& HouseController::buildingsGroup() const
{
    return BuildingGroups;
}
