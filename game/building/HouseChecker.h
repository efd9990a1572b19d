#pragma once

#include <string>
#include <vector>

#include "game/building/HouseData.h"

/// One broken rule of a house: where it is and what is wrong, in a sentence.
struct HouseFault {
    int Group = -1;  ///< the group's index, or -1 for the house as a whole
    int Object = -1; ///< the object's index in its group, or -1 for the group as a whole
    std::string Rule; ///< what is wrong, in the game's words ("floats 0.4 above what is below it")

    bool operator==(const HouseFault&) const = default;
};

/// Every rule `house` breaks: each object rests on the ground or on another object; no two solid objects
/// pass into each other beyond a small tolerance; everything stays within the plot; windows and doors sit on
/// a wall; roofs cover their walls; each group's camera height frames it. Empty for a sound house.
/// The order of the list is by group, then object, the house's own faults first.
std::vector<HouseFault> CheckHouse(const HouseData& house);

/// `fault` as one line for a designer: where it is by the file's field names and the group's name, then what
/// is wrong ("Groups[5].Objects[3] (Roof): floats: ...").
std::string DescribeFault(const HouseData& house, const HouseFault& fault);
