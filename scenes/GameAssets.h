#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/building/StreetData.h"
#include "game/dice/DiceData.h"
#include "game/dice/EconomyData.h"
#include "game/quests/QuestTiers.h"

namespace scenes {

/// The data files the scenes are built from, read and checked once at start and shared by every scene.
struct GameAssets {
    EconomyData economy;
    DiceData dice;
    StreetData street; ///< the houses to build, one plot each
    QuestTiers quests;
    /// A designer's look at one house (--house): the main scene shows the house it starts on finished,
    /// without celebrating it.
    bool HouseView = false;
};

/// The folder of the data files that came with the game: where the install put them beside the program,
/// else this source tree's assets/.
std::filesystem::path InstalledAssetsDirectory();

/// Reads every data file from `directory`; empty with `error` naming the file, the field and the fault
/// when one is missing or breaks a rule. The street is `houses/street.json` with its house files; a folder
/// of the older layout, with one `house.json` and no `houses/`, is read as a street of that one house.
[[nodiscard]] std::optional<GameAssets> LoadGameAssets(const std::filesystem::path& directory, std::string& error);

} // namespace scenes
