#include "platform/store/SettingsStore.h"

#include "support/FailingDisk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace platform {
// Outcomes by name in a failure's message.
void PrintTo(SettingsStore::SaveOutcome outcome, std::ostream* out)
{
    constexpr const char* Names[] = {"Written", "HandedOver", "Held", "Failed"};
    *out << Names[static_cast<int>(outcome)];
}
} // namespace platform

namespace {

using platform::SettingsStore;
using Ask = SettingsStore::SaveAsk;
using Outcome = SettingsStore::SaveOutcome;

enum class Disk { AsItIs, Break, Mend };
enum class Then { SaveNow, SaveSoon, End };

// What one writer shows after a step: what the save came to, the coins on the disk, the keys still unsaved.
struct Seen {
    Outcome outcome;
    std::int32_t moneyOnDisk;
    std::string unsaved; // the keys, sorted, between spaces
};

struct Step {
    const char* what;
    Disk disk;
    double seconds;  // of the player's time, passed before the save
    const char* key; // set to `value` before the save, when not null
    std::int32_t value;
    Then then;
    Seen direct;
    Seen background;
};

// A failure, the saves held after it, the wait, the save that works again, and the end, for both writers: the store
// alone decides which save is held and which is tried.
constexpr Step Walk[] = {
    {"a save that works", Disk::AsItIs, 0, "Money", 1, Then::SaveSoon, {Outcome::Written, 1, ""},
        {Outcome::HandedOver, 1, ""}},
    {"a save that fails keeps its keys unsaved", Disk::Break, 0, "Money", 2, Then::SaveSoon,
        {Outcome::Failed, 1, "Money"}, {Outcome::HandedOver, 1, "Money"}},
    {"right after it a save is held, mended disk or not", Disk::Mend, 0, "Spins", 5, Then::SaveSoon,
        {Outcome::Held, 1, "Money Spins"}, {Outcome::Held, 1, "Money Spins"}},
    {"and held until the wait is over", Disk::AsItIs, 29.5, nullptr, 0, Then::SaveSoon,
        {Outcome::Held, 1, "Money Spins"}, {Outcome::Held, 1, "Money Spins"}},
    {"then tried", Disk::AsItIs, 0.5, nullptr, 0, Then::SaveSoon, {Outcome::Written, 2, ""},
        {Outcome::HandedOver, 2, ""}},
    {"a save asked for now fails too", Disk::Break, 0, "Money", 3, Then::SaveNow, {Outcome::Failed, 2, "Money"},
        {Outcome::HandedOver, 2, "Money"}},
    {"the next asked for now is tried, unless it tells a failure no one has seen", Disk::Mend, 0, nullptr, 0,
        Then::SaveNow, {Outcome::Written, 3, ""}, {Outcome::Held, 2, "Money"}},
    {"the one after it is tried", Disk::AsItIs, 0, nullptr, 0, Then::SaveNow, {Outcome::Written, 3, ""},
        {Outcome::HandedOver, 3, ""}},
    {"a save that works ends the wait", Disk::AsItIs, 0, "Money", 4, Then::SaveSoon, {Outcome::Written, 4, ""},
        {Outcome::HandedOver, 4, ""}},
    {"another failure", Disk::Break, 0, "Money", 5, Then::SaveSoon, {Outcome::Failed, 4, "Money"},
        {Outcome::HandedOver, 4, "Money"}},
    {"held again", Disk::Mend, 0, "Money", 6, Then::SaveSoon, {Outcome::Held, 4, "Money"}, {Outcome::Held, 4, "Money"}},
    // Only the writer in the background has the held save in hand as the store ends.
    {"the end", Disk::AsItIs, 0, nullptr, 0, Then::End, {Outcome::Held, 4, ""}, {Outcome::Held, 6, ""}},
};

std::int32_t MoneyOnDisk(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / "settings.json";
    if (!std::filesystem::exists(file))
        return -1;
    return nlohmann::json::parse(testing_support::ReadFile(file)).value("Money", -1);
}

std::string Unsaved(const SettingsStore& store)
{
    std::string keys;
    for (const std::string& key : store.UnsavedKeys())
        keys += (keys.empty() ? "" : " ") + key;
    return keys;
}

TEST(SettingsStoreFailedSaveTest, AFailureHoldsTheSavesAfterItUntilTheWaitIsOverForBothWriters)
{
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "written in the background" : "written at once");
        testing_support::TempDir dir;
        std::ostringstream told;
        const testing_support::FailingDisk disk(dir.Path());
        std::optional<SettingsStore> store = SettingsStore::Open(dir.Path(), told);
        if (background)
            store->WriteInBackground();
        for (const Step& step : Walk) {
            SCOPED_TRACE(step.what);
            const Seen& expected = background ? step.background : step.direct;
            if (step.disk == Disk::Break)
                disk.Block();
            else if (step.disk == Disk::Mend)
                disk.Mend();
            if (step.seconds > 0)
                store->PassTime(step.seconds);
            if (step.key != nullptr)
                store->SetInt(step.key, step.value);
            if (step.then == Then::End) {
                store.reset();
                EXPECT_EQ(MoneyOnDisk(dir.Path()), expected.moneyOnDisk);
                continue;
            }
            const Outcome outcome = store->Save(step.then == Then::SaveNow ? Ask::Now : Ask::Soon);
            store->WaitForSaves(); // tells what the writer came to, as a frame would
            EXPECT_EQ(outcome, expected.outcome);
            EXPECT_EQ(MoneyOnDisk(dir.Path()), expected.moneyOnDisk);
            EXPECT_EQ(Unsaved(*store), expected.unsaved);
        }
        const std::string lines = told.str();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), background ? 6 : 5)
            << "each run of failures and each save that works after one: " << lines;
    }
}

} // namespace
