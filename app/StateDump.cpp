#include "app/StateDump.h"

#include <nlohmann/json.hpp>

#include "game/state/Profile.h"
#include "platform/store/SettingsStore.h"

namespace app {

std::string DumpState(const platform::SettingsStore& store)
{
    nlohmann::ordered_json profile = {
        {"Money", Profile::money()},
        {"Cost", Profile::cost()},
        {"Spins", Profile::spins()},
        {"Compas", Profile::compas()},
        {"Books", Profile::books()},
        {"CompasLvl", Profile::compasLvl()},
        {"BooksLvl", Profile::booksLvl()},
        {"Sheeld", Profile::sheeld()},
        {"RewardDayStreak", Profile::rewardDayStreak()},
        {"BuildGroupIndex", Profile::buildGroupIndex()},
        {"BuildObjectIndex", Profile::buildObjectIndex()},
        {"ThLevel", Profile::thLevel()},
        {"AttackLevel", Profile::attackLevel()},
        {"DiceLevel", Profile::diceLevel()},
    };
    nlohmann::ordered_json stored = nlohmann::ordered_json::object();
    for (const auto& entry : store.Values())
        std::visit([&stored, &key = entry.first](const auto& v) { stored[key] = v; }, entry.second);
    nlohmann::ordered_json dump = {{"profile", profile}, {"store", stored}};
    return dump.dump(2);
}

} // namespace app
