#include "game/state/SaveSystem.h"

#include "game/state/Profile.h"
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

// Reads one stored integer into the profile, leaving the field as it is when the key is missing.
void LoadInt(const char* key, void (*set)(std::int32_t))
{
    if (Store().HasKey(key))
        set(Store().GetInt(key));
}

} // namespace

void SaveSystem::Initialization()
{
    if (IsInit)
        return;
    platform::Engine::Current().SetTargetFrameRate(60);
    platform::UseEnUsCulture();

    LoadInt("Money", Profile::SetMoney);
    LoadInt("Spins", Profile::SetSpins);
    LoadInt("Sheeld", Profile::SetSheeld);
    LoadInt("THLevel", Profile::SetTHLevel);
    LoadInt("Compas", Profile::SetCompas);
    LoadInt("Books", Profile::SetBooks);
    LoadInt("AttackLevel", Profile::SetAttackLevel);
    LoadInt("Cost", Profile::SetCost);
    LoadInt("DiceLvl", Profile::SetDiceLvl);
    LoadInt("CompasLvl", Profile::SetCompasLvl);
    LoadInt("BooksLvl", Profile::SetBooksLvl);
    LoadInt("RewardDayStreak", Profile::SetRewardDayStreak);
    LoadInt("BuildGroupIndex", Profile::SetBuildGroupIndex);
    LoadInt("BuildObjectIndex", Profile::SetBuildObjectIndex);
    LoadInt(HouseLevelKey, Profile::SetHouseLevel);

    IsInit = true;
}

void SaveSystem::Save()
{
    platform::SettingsStore& store = Store();
    store.SetInt("Money", Profile::money());
    store.SetInt("Spins", Profile::spins());
    store.SetInt("Cost", Profile::cost());
    store.SetInt("Sheeld", Profile::sheeld());
    store.SetInt("THLevel", Profile::thLevel());
    store.SetInt("BuildGroupIndex", Profile::buildGroupIndex());
    store.SetInt("BuildObjectIndex", Profile::buildObjectIndex());
    store.SetInt("RewardDayStreak", Profile::rewardDayStreak());
    store.SetInt("Compas", Profile::compas());
    store.SetInt("Books", Profile::books());
    store.SetInt("CompasLvl", Profile::compasLvl());
    store.SetInt("BooksLvl", Profile::booksLvl());
    store.SetInt("DiceLvl", Profile::diceLevel());
    store.SetInt("AttackLevel", Profile::attackLevel());
    store.SetInt(HouseLevelKey, Profile::houseLevel());
    // A failed flush has already been told on stderr; the game goes on and tries again at the next focus loss.
    (void)store.Save();
}

void SaveSystem::SetLastSessionTime(const std::string& Value)
{
    Store().SetString("LastSessionTime", Value);
}

std::string SaveSystem::GetLastSessionTime()
{
    if (Store().HasKey("LastSessionTime"))
        return Store().GetString("LastSessionTime");
    return platform::FormatDateTime(Now());
}

void SaveSystem::SetLastGetRewardTime(const std::string& Value)
{
    Store().SetString("LastGetRewardTime", Value);
}

std::string SaveSystem::GetLastGetRewardTime()
{
    if (Store().HasKey("LastGetRewardTime"))
        return Store().GetString("LastGetRewardTime");
    return platform::FormatDateTime(Now().AddDays(-3));
}

void SaveSystem::SetRollsTime(std::int32_t Value)
{
    Store().SetInt("RollsTime", Value);
}

std::int32_t SaveSystem::GetRollsTime()
{
    return Store().GetInt("RollsTime", 0);
}
