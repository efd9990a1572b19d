#pragma once

#include <cstdint>

#include "game/building/StreetData.h"

/// The version of the generator new houses are made with. A house a player has started keeps the version it
/// was made with (the save says which), so an update that changes the generator never changes it.
/// Version 2 added hip roofs and stood the chimney of a gable end against its middle.
inline constexpr int HouseGeneratorVersion = 2;

/// Whether this build can still make houses of generator `version`.
bool IsKnownGeneratorVersion(int version);

/// House number `houseNumber` of the street (0 the first; the hand-made houses come first, so it is called for
/// the numbers after them), made from the number alone, the same on every run and target, by generator
/// `version`: the name the player reads ("The Blue Windmill"), ten groups from the ground up with their table
/// (names, prices from EconomyOf, camera heights). Sound by CheckHouse.
StreetHouse GenerateHouse(int houseNumber, int version = HouseGeneratorVersion);

/// A hash of everything the generator makes of `house`, the same on every target, by which the tests hold the
/// generated houses still and compare the desktop's with the browser's.
std::uint32_t HouseHash(const StreetHouse& house);
