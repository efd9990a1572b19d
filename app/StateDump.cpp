#include "app/StateDump.h"

#include <cstdio>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "game/building/HouseGenerator.h"
#include "game/state/ProfileFields.h"
#include "platform/store/SettingsStore.h"

namespace app {

std::string DumpState(const platform::SettingsStore& store, const StreetHouse* house, int number)
{
    using Json = nlohmann::ordered_json;
    Json profile = Json::object();
    for (const ProfileField& field : ProfileFields)
        profile[std::string(field.key)] = field.get();
    // The store's keys come sorted and each once, so they go into the object as they stand: inserting them one by one
    // would search the whole object for each, and a large store took half a minute.
    std::vector<std::pair<const std::string, Json>> entries;
    entries.reserve(store.Values().size());
    // An entry, not a structured binding: the browser's compiler cannot capture a binding in a lambda.
    for (const auto& entry : store.Values())
        std::visit([&entries, &key = entry.first](const auto& held) { entries.emplace_back(key, held); }, entry.second);
    Json dump = Json::object();
    dump["profile"] = std::move(profile);
    dump["store"] = Json::object_t(std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    if (house) {
        char hash[16];
        std::snprintf(hash, sizeof hash, "%08x", HouseHash(*house));
        dump["house"] = {{"number", number}, {"name", house->Name}, {"hash", hash}};
    }
    return dump.dump(2);
}

} // namespace app
