#include "game/state/Profile.h"

#include <cstdlib>

#include "game/state/ProfileFields.h"
#include "game/state/SharedRules.h"
#include "platform/text/NumberText.h"

std::int32_t Profile::Money = DefaultMoney;
std::int32_t Profile::Cost = DefaultCost;
std::int32_t Profile::Spins = 0;
std::int32_t Profile::Compas = 0;
std::int32_t Profile::Books = 0;
std::int32_t Profile::CompasLvl = 0;
std::int32_t Profile::BooksLvl = 0;
std::int32_t Profile::CompasRound = 1;
std::int32_t Profile::BooksRound = 1;
std::int32_t Profile::Sheeld = 0;
std::int32_t Profile::RewardDayStreak = 0;
std::int32_t Profile::BuildGroupIndex = 0;
std::int32_t Profile::BuildObjectIndex = 0;
std::int32_t Profile::HouseLevel = 0;
bool Profile::IsWasDice = false;
std::int32_t Profile::ThLevel = 0;
std::int32_t Profile::AttackLevel = 0;
std::int32_t Profile::DiceLevel = 0;

const std::map<std::int32_t, std::string> Profile::abbrevations = {
    {1000, "K"},
    {1000000, "M"},
    {1000000000, "B"},
};

void Profile::AddMoney(std::int32_t amount)
{
    Money = rules::Stepped(Money, amount);
}

void Profile::AddSpins(std::int32_t count)
{
    Spins = rules::Stepped(Spins, count);
}

void Profile::SetRewardDayStreak(std::int32_t value)
{
    RewardDayStreak = value == rules::CalendarDays ? 0 : value;
}

std::string Profile::CostToString(std::int32_t value)
{
    return platform::GroupThousands(value);
}

std::string Profile::CostToThousendFormat(std::int32_t value, bool withZero)
{
    // 64-bit arithmetic keeps the magnitude of the most negative value representable.
    const std::int64_t amount = value;
    const std::int64_t magnitude = std::llabs(amount);
    for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
        const std::int64_t threshold = it->first;
        if (threshold > magnitude)
            continue;
        const std::int64_t whole = amount / threshold;
        const std::int64_t digit = (amount % threshold) / (threshold / 10);
        if (!withZero)
            return std::to_string(whole) + it->second;
        return std::to_string(whole) + "." + std::to_string(digit) + it->second;
    }
    return std::to_string(value);
}

void Profile::ResetToDefaults()
{
    for (const ProfileField& field : ProfileFields)
        field.set(field.defaultValue);
    IsWasDice = false;
}
