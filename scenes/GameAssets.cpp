#include "scenes/GameAssets.h"

#include "game/dice/TuningAssets.h"

namespace scenes {

std::filesystem::path InstalledAssetsDirectory()
{
    return ROLLHOUSE_ASSETS_DIR;
}

std::optional<GameAssets> LoadGameAssets(const std::filesystem::path& directory, std::string& error)
{
    std::optional<EconomyData> economy
        = TuningAssets::LoadEconomyData(directory / "config" / "EconomyData.json", error);
    if (!economy)
        return std::nullopt;
    std::optional<DiceData> dice = TuningAssets::LoadDiceData(directory / "config" / "DiceData.json", error);
    if (!dice)
        return std::nullopt;
    std::optional<HouseData> house = LoadHouseData(directory / "house.json", error);
    if (!house)
        return std::nullopt;
    std::optional<QuestTiers> quests = LoadQuestTiers(directory / "quests.json", error);
    if (!quests)
        return std::nullopt;
    return GameAssets{*economy, *dice, std::move(*house), std::move(*quests)};
}

} // namespace scenes
