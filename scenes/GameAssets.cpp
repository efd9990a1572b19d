#include "scenes/GameAssets.h"

#include <system_error>

#include "game/dice/TuningAssets.h"
#include "platform/store/DataDirectory.h"

namespace scenes {

std::filesystem::path InstalledAssetsDirectory()
{
    // An installed game finds its data where the install put it, beside its own folder; a game run from
    // its build folder reads the source tree's.
    const std::filesystem::path program = platform::ProgramDirectory();
    if (!program.empty()) {
        const std::filesystem::path installed = (program / ROLLHOUSE_PROGRAM_TO_ASSETS).lexically_normal();
        std::error_code code;
        if (std::filesystem::is_regular_file(installed / "house.json", code))
            return installed;
    }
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
