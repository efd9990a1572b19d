#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/building/HouseData.h"

/// One house of the street: the name the player reads when it comes next, and the house itself.
struct StreetHouse {
    std::string Name;
    HouseData House;

    bool operator==(const StreetHouse&) const = default;
};

/// The hand-made houses of the street in the order they are built, one plot each; at least one. The street
/// goes on after them with the generator's houses (HouseOfStreet), without end.
struct StreetData {
    std::vector<StreetHouse> Houses;

    bool operator==(const StreetData&) const = default;
};

/// The last house the street can be on: its number and the two after it (the next plot, and the house whose
/// first groups its panel shows ahead) still count in an int. No player reaches it, at a house every two days
/// for millions of years; a save beyond it goes on there.
inline constexpr int LastHouseNumber = std::numeric_limits<int>::max() - 2;

/// Every house the generator makes has this many groups; the level numbers count on by them.
inline constexpr int GeneratedHouseGroups = 10;

/// Reads and checks `street.json` in `folder` and every house file it names there; empty with `error` set
/// to "FILE: FIELD: FAULT" (the street's file or the faulty house's) when one is missing or breaks a rule.
[[nodiscard]] std::optional<StreetData> LoadStreetData(const std::filesystem::path& folder, std::string& error);

/// Whether house `number` (0 the first) comes from the generator: it lies after the hand-made ones.
bool IsGeneratedHouse(const StreetData& street, int number);

/// House `number` of the street (0 the first, not negative): a hand-made one of `street` while there are,
/// then the generator's house of that number made by generator `version`, which must be known.
StreetHouse HouseOfStreet(const StreetData& street, int number, int version);

/// The groups of every house before house `number`, which the level numbers count on from; at most the
/// largest int.
int GroupsBefore(const StreetData& street, int number);
