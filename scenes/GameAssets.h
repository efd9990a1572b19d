#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/building/HouseData.h"
#include "game/dice/DiceData.h"
#include "game/dice/EconomyData.h"
#include "game/quests/QuestTiers.h"

namespace scenes {

/// The data files the scenes are built from, read and checked once at start and shared by every scene.
struct GameAssets {
    EconomyData economy;
    DiceData dice;
    HouseData house;
    QuestTiers quests;
};

/// The folder of the data files that came with the game: where the install put them beside the program,
/// else this source tree's assets/.
std::filesystem::path InstalledAssetsDirectory();

/// Reads every data file from `directory`; empty with `error` naming the file, the field and the fault
/// when one is missing or breaks a rule.
[[nodiscard]] std::optional<GameAssets> LoadGameAssets(const std::filesystem::path& directory, std::string& error);

} // namespace scenes
