#include "game/quests/QuestTiers.h"

#include "game/data/FieldReader.h"

namespace {

using datafile::FieldReader;

PrizeTier ReadTier(FieldReader& reader)
{
    PrizeTier tier;
    tier.CountToReward = reader.Int("CountToReward");
    const std::string type = reader.Text("Type");
    tier.Count = reader.Int("Count");
    reader.NoOtherFields();

    if (type == "Coins")
        tier.Type = PrizeTier::PrizeType::Coins;
    else if (type == "Spins")
        tier.Type = PrizeTier::PrizeType::Spins;
    else
        reader.Fail("Type", "must be \"Coins\" or \"Spins\", is \"" + type + "\"");
    // A tier of no items would pay again at every refresh, and a tier that pays nothing is a dead end.
    if (tier.CountToReward < 1)
        reader.Fail("CountToReward", "must be at least 1 item, is " + std::to_string(tier.CountToReward));
    if (tier.Count < 1)
        reader.Fail("Count", "must pay at least 1, is " + std::to_string(tier.Count));
    return tier;
}

} // namespace

std::optional<QuestTiers> LoadQuestTiers(const std::filesystem::path& file, std::string& error)
{
    const std::optional<datafile::Json> json = datafile::ReadJsonObject(file, error);
    if (!json)
        return std::nullopt;
    FieldReader reader(*json);
    QuestTiers tiers;
    const std::pair<const char*, std::vector<PrizeTier>*> quests[]
        = {{"CompasTiers", &tiers.CompasTiers}, {"BooksTiers", &tiers.BooksTiers}};
    // An empty list is allowed: that quest is done from the start and its prizes never come up.
    for (const auto& [field, list] : quests)
        reader.Objects(field, [list = list](FieldReader& tier) { list->push_back(ReadTier(tier)); });
    reader.NoOtherFields();
    if (!datafile::Report(file, reader, error))
        return std::nullopt;
    return tiers;
}
