/*
 * Fills the profile and a settings store with different values and checks the order and content of
 * the JSON text that app::DumpState makes of them.
 */
#include "app/StateDump.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/state/Profile.h"
#include "game/state/ProfileFields.h"
#include "platform/store/SettingsStore.h"

namespace {

TEST(StateDumpTest, TheProfileComesInTheOrderOfItsFieldsAndTheStoreSortedWithEveryValue)
{
    Profile::ResetToDefaults();
    Profile::SetMoney(4321);
    platform::SettingsStore store;
    store.SetString("b", "two");
    store.SetInt("a", 1);
    store.SetInt("Money", 7);
    store.SetString("c", "");

    // Plain nlohmann::json sorts its keys, which would hide the order under test.
    const nlohmann::ordered_json dump = nlohmann::ordered_json::parse(app::DumpState(store));
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump.begin().key(), "profile");
    std::vector<std::string> fields;
    for (const auto& [key, value] : dump["profile"].items())
        fields.push_back(key);
    std::vector<std::string> expected;
    for (const ProfileField& field : ProfileFields)
        expected.emplace_back(field.key);
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(dump["profile"]["Money"], 4321);
    // Capitals sort before small letters, and the store keeps its own Money of 7 beside the
    // profile's 4321.
    EXPECT_EQ(dump["store"].dump(), R"({"Money":7,"a":1,"b":"two","c":""})");
    Profile::ResetToDefaults();
}

} // namespace
