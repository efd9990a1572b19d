#include "game/state/SaveSystem.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "game/state/ProfileFields.h"
#include "game/state/StoreKeys.h"
#include "game/state/StoredInt.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/text/Culture.h"
#include "platform/text/DateTimeText.h"
#include "platform/time/Clock.h"

bool SaveSystem::IsInit = false;
double SaveSystem::SinceSave = 0.0;

namespace {

platform::SettingsStore& Store()
{
    return platform::Engine::Current().Store();
}

platform::LocalDateTime Now()
{
    return platform::Engine::Current().GetClock().Now();
}

// The value stored under `key`, which must be there, as a sound save holds it. A number becomes the nearest
// 32-bit integer, passes `rule` and then becomes the nearest one in min to max; anything else `fallback`; each
// change with one line naming what was found and what it became, and the game goes on.
std::int32_t ReadSound(platform::SettingsStore& store, std::string_view key, std::int32_t min, std::int32_t max,
    std::int32_t fallback, const std::function<std::int32_t(std::int32_t)>& rule = {})
{
    const StoredInt read = ReadStoredInt(store.Values().find(key)->second);
    if (!read.value) {
        store.Tell(StoredIntLine(store, key, read) + ", not a number; took " + std::to_string(fallback));
        return fallback;
    }
    const std::int32_t kept = rule ? rule(*read.value) : *read.value;
    const std::int32_t sound = std::clamp(kept, min, max);
    if (read.asStored && sound == kept)
        return sound;
    std::string why = read.asStored ? "" : "not a 32-bit integer";
    if (sound != kept)
        why += (why.empty() ? "outside " : " and outside ") + std::to_string(min) + " to " + std::to_string(max);
    store.Tell(StoredIntLine(store, key, read) + ", " + why + "; took " + std::to_string(sound));
    return sound;
}

std::int32_t ReadField(platform::SettingsStore& store, const ProfileField& field)
{
    // The setter's own rule comes first: a streak stored as 7 is a finished week and starts again at 0.
    return ReadSound(store, field.key, field.min, field.max, field.defaultValue, [&field](std::int32_t value) {
        field.set(value);
        return field.get();
    });
}

// Only sound values are written: a fourth shield shows while the shield menu is up, and is never kept. The
// check of a save during play writes the profile at every frame; while neither the profile nor the store has
// changed since the last writing it would change nothing, and it is skipped.
void WriteProfile(platform::SettingsStore& store)
{
    static std::uint64_t writtenInto = 0; // the store's version just after the last writing
    static std::array<std::int32_t, ProfileFields.size()> written{};
    std::array<std::int32_t, ProfileFields.size()> values{};
    for (size_t i = 0; i < ProfileFields.size(); ++i)
        values[i] = std::clamp(ProfileFields[i].get(), ProfileFields[i].min, ProfileFields[i].max);
    if (store.Version() == writtenInto && values == written)
        return;
    for (size_t i = 0; i < ProfileFields.size(); ++i)
        store.SetInt(ProfileFields[i].key, values[i]);
    writtenInto = store.Version();
    written = values;
}

// The spin timer writes its two keys every second; they reach the disk with the next save that something
// else asks for, and a start-up reads them as they were then, which only counts a little more time away.
bool ChangedSinceSave()
{
    platform::SettingsStore& store = Store();
    WriteProfile(store);
    for (const std::string& key : store.UnsavedKeys())
        if (key != StoreKeys::RollsTime && key != StoreKeys::LastSessionTime)
            return true;
    return false;
}

} // namespace

// Progress is a profile field holding a number: every save writes them all, so a file without one is no save of
// the game's, whatever else it holds.
bool SaveSystem::HoldsProgress(const platform::SettingsStore::ValueMap& values)
{
    return std::any_of(ProfileFields.begin(), ProfileFields.end(), [&values](const ProfileField& field) {
        const auto found = values.find(field.key);
        return found != values.end() && ReadStoredInt(found->second).value.has_value();
    });
}

void SaveSystem::LoadAgain()
{
    for (const ProfileField& field : ProfileFields)
        field.set(field.defaultValue);
    IsInit = false;
    Initialization();
}

void SaveSystem::Initialization()
{
    if (IsInit)
        return;
    platform::Engine::Current().SetTargetFrameRate(60);
    platform::UseEnUsCulture();

    // A missing key leaves the field as it is, which at this point is its default.
    platform::SettingsStore& store = Store();
    store.KeepProgress(HoldsProgress);
    for (const ProfileField& field : ProfileFields)
        if (store.HasKey(field.key))
            field.set(ReadField(store, field));

    IsInit = true;
}

void SaveSystem::SaveProfile(platform::SettingsStore::SaveAsk ask)
{
    WriteProfile(Store());
    // The store tells a failed save, once for a run of them, and holds the saves after it for a while: the game
    // goes on asking at its own pace.
    (void)Store().Save(ask);
    SinceSave = 0.0;
}

void SaveSystem::Save()
{
    SaveProfile(platform::SettingsStore::SaveAsk::Now);
}

void SaveSystem::SaveSoon(double realSeconds)
{
    Store().PassTime(realSeconds);
    SinceSave += realSeconds;
    if (SinceSave < SaveEvery)
        return;
    if (ChangedSinceSave())
        SaveProfile(platform::SettingsStore::SaveAsk::Soon);
    else
        SinceSave = SaveEvery; // the next change is saved in the frame it happens
}

void SaveSystem::SaveIfChanged()
{
    if (ChangedSinceSave())
        SaveProfile(platform::SettingsStore::SaveAsk::Now);
}

platform::SaveFault SaveSystem::SavingFault()
{
    return Store().LastSaveFault();
}

void SaveSystem::SetPendingPrize(std::int32_t code)
{
    Store().SetInt(StoreKeys::PendingPrize, code);
}

void SaveSystem::ClearPendingPrize()
{
    Store().DeleteKey(StoreKeys::PendingPrize);
}

std::int32_t SaveSystem::GetPendingPrize(std::int32_t codes)
{
    platform::SettingsStore& store = Store();
    if (!store.HasKey(StoreKeys::PendingPrize))
        return -1;
    const StoredInt read = ReadStoredInt(store.Values().find(StoreKeys::PendingPrize)->second);
    if (read.asStored && *read.value >= 0 && *read.value < codes)
        return *read.value;
    // The game records a code as an integer; the nearest code to anything else would pay a prize no roll won.
    store.Tell(StoredIntLine(store, StoreKeys::PendingPrize, read) + ", not a prize code 0 to "
        + std::to_string(codes - 1) + "; dropped it");
    store.DeleteKey(StoreKeys::PendingPrize);
    return -1;
}

void SaveSystem::SetLastSessionTime(const std::string& Value)
{
    Store().SetString(StoreKeys::LastSessionTime, Value);
}

std::string SaveSystem::GetLastSessionTime()
{
    if (Store().HasKey(StoreKeys::LastSessionTime))
        return Store().GetString(StoreKeys::LastSessionTime);
    return platform::FormatDateTime(Now());
}

void SaveSystem::SetLastGetRewardTime(const std::string& Value)
{
    Store().SetString(StoreKeys::LastGetRewardTime, Value);
}

std::string SaveSystem::GetLastGetRewardTime()
{
    if (Store().HasKey(StoreKeys::LastGetRewardTime))
        return Store().GetString(StoreKeys::LastGetRewardTime);
    return platform::FormatDateTime(Now().AddDays(-3));
}

void SaveSystem::SetRollsTime(std::int32_t Value)
{
    Store().SetInt(StoreKeys::RollsTime, Value);
}

std::int32_t SaveSystem::GetRollsTime()
{
    // The countdown never stores a time below a second; one below 0 would pay a spin at once.
    if (Store().HasKey(StoreKeys::RollsTime))
        return ReadSound(Store(), StoreKeys::RollsTime, 0, std::numeric_limits<std::int32_t>::max(), 0);
    return 0;
}
