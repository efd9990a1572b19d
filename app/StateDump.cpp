/*
 * Reads the profile through its field table and the store through its value map, then nests both
 * under one root.
 */
#include "app/StateDump.h"

#include <nlohmann/json.hpp>

#include "game/state/ProfileFields.h"
#include "platform/store/SettingsStore.h"

namespace app {

std::string DumpState(const platform::SettingsStore& store)
{
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    for (const ProfileField& field : ProfileFields)
        profile[std::string(field.key)] = field.get();
    nlohmann::ordered_json stored = nlohmann::ordered_json::object();
    // The visitor assigns whichever type the variant holds, so a number is written unquoted and a
    // string quoted.
    for (const auto& entry : store.Values())
        std::visit([&stored, &key = entry.first](const auto& v) { stored[key] = v; }, entry.second);
    nlohmann::ordered_json dump = {{"profile", profile}, {"store", stored}};
    return dump.dump(2);
}

} // namespace app
