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

/// Every rule `house` breaks, in the house's frame (y up from the plot's top, the plot 10 x 10 about the origin):
/// - each object rests on the ground (its lowest point within 0.03 of y = 0) or, through what it touches, on
///   something of its own group or an earlier one; boards (0.1 thick at most) and small things (0.6 at most)
///   may hang from a side, anything bigger stands on what lies beneath its bottom, or spans between holders;
/// - no two objects pass more than 0.2 into each other, but for what pierces a roof (a Prism, Roof or Hip shape, or
///   anything in a group whose name says "roof") from above its bottom, a stem (0.3 wide at most) into what sits
///   on its top, a sphere or cone sunk into its base up to its middle, and an inlay showing through its host;
/// - everything stays inside the fence: 0.15 at most past the plot's edge;
/// - windows and doors (upright boards 0.1 thick at most, 0.3 wide and tall at least) stand within 0.1 of
///   a wall (anything thicker than a board) and are not buried in one;
/// - the walls (0.8 tall at least) of the storey under a group named for a roof stand under it, 0.1 at most
///   out from under its objects, and such a group covers some wall;
/// - each group's camera height (and the finished house's, in the entry after the last group) lies from 5.5
///   below the top of what it frames to 3.5 above its bottom.
/// The order of the list is by group, then object, the house's own faults first.
std::vector<HouseFault> CheckHouse(const HouseData& house);

/// `fault` as one line for a designer: where it is by the file's field names and the group's name, then what
/// is wrong ("Groups[5].Objects[3] (Roof): floats: ...").
std::string DescribeFault(const HouseData& house, const HouseFault& fault);
