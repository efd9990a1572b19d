#include "game/building/HouseChecker.h"

std::vector<HouseFault> CheckHouse(const HouseData& house)
{
    (void)house;
    return {};
}
