#include "scenes/GameAssets.h"

#include "game/dice/TuningAssets.h"

namespace scenes {

namespace {

// A folder laid out before the street came keeps its one house; the street's file wins when both are there.
std::optional<StreetData> ReadStreet(const std::filesystem::path& directory, std::string& error)
{
    const std::filesystem::path single = directory / "house.json";
    std::error_code ignored;
    if (!std::filesystem::exists(directory / "houses", ignored) && std::filesystem::exists(single, ignored)) {
        std::optional<HouseData> house = LoadHouseData(single, error);
        if (!house)
            return std::nullopt;
        return StreetData{{StreetHouse{"", std::move(*house)}}};
    }
    return LoadStreetData(directory / "houses", error);
}

} // namespace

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
    std::optional<StreetData> street = ReadStreet(directory, error);
    if (!street)
        return std::nullopt;
    std::optional<QuestTiers> quests = LoadQuestTiers(directory / "quests.json", error);
    if (!quests)
        return std::nullopt;
    return GameAssets{*economy, *dice, std::move(*street), std::move(*quests)};
}

} // namespace scenes
