#pragma once

#include <filesystem>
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

/// The houses of the street in the order they are built, one plot each; at least one.
struct StreetData {
    std::vector<StreetHouse> Houses;

    bool operator==(const StreetData&) const = default;
};

/// Reads and checks `street.json` in `folder` and every house file it names there; empty with `error` set
/// to "FILE: FIELD: FAULT" (the street's file or the faulty house's) when one is missing or breaks a rule.
[[nodiscard]] std::optional<StreetData> LoadStreetData(const std::filesystem::path& folder, std::string& error);
