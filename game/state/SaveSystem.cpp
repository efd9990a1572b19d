#include "game/state/SaveSystem.h"

#include "game/state/ProfileFields.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/text/Culture.h"
#include "platform/text/DateTimeText.h"
#include "platform/time/Clock.h"

bool SaveSystem::IsInit = false;

namespace {

platform::SettingsStore& Store()
{
    return platform::Engine::Current().Store();
}

platform::LocalDateTime Now()
{
    return platform::Engine::Current().GetClock().Now();
}

} // namespace

void SaveSystem::Initialization()
{
    if (IsInit)
        return;
    platform::Engine::Current().SetTargetFrameRate(60);
    platform::UseEnUsCulture();

    // A missing key leaves the field as it is, which at this point is its default.
    platform::SettingsStore& store = Store();
    for (const ProfileField& field : ProfileFields)
        if (store.HasKey(field.key))
            field.set(store.GetInt(field.key));

    IsInit = true;
}

void SaveSystem::Save()
{
    platform::SettingsStore& store = Store();
    for (const ProfileField& field : ProfileFields)
        store.SetInt(field.key, field.get());
    // A failed flush has already been told on stderr; the game goes on and tries again at the next focus loss.
    (void)store.Save();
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
    return Store().GetInt(StoreKeys::RollsTime, 0);
}
