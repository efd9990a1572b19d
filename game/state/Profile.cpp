/*
 * Holds the player's progress as process-wide values that the quest panel and the save code read
 * and change through static accessors. The starting values come from the field table at compile
 * time, so they are in place before any dynamic initialization, and a key the table lacks stops
 * the build. Additions go through a shared clamping step, while the formatters only turn a given
 * amount into text.
 */
#include "game/state/Profile.h"

#include <cstdlib>

#include "game/state/ProfileFields.h"
#include "game/state/SharedRules.h"
#include "platform/text/NumberText.h"

using profile_fields::DefaultOf;

// Every stored field starts at its table's default, written there alone.
std::int32_t Profile::Money = DefaultOf(StoreKeys::Money);
std::int32_t Profile::Cost = DefaultOf(StoreKeys::Cost);
std::int32_t Profile::Spins = DefaultOf(StoreKeys::Spins);
std::int32_t Profile::Compas = DefaultOf(StoreKeys::Compas);
std::int32_t Profile::Books = DefaultOf(StoreKeys::Books);
std::int32_t Profile::CompasLvl = DefaultOf(StoreKeys::CompasLvl);
std::int32_t Profile::BooksLvl = DefaultOf(StoreKeys::BooksLvl);
std::int32_t Profile::CompasRound = DefaultOf(StoreKeys::CompasRound);
std::int32_t Profile::BooksRound = DefaultOf(StoreKeys::BooksRound);
std::int32_t Profile::Sheeld = DefaultOf(StoreKeys::Sheeld);
std::int32_t Profile::RewardDayStreak = DefaultOf(StoreKeys::RewardDayStreak);
std::int32_t Profile::BuildGroupIndex = DefaultOf(StoreKeys::BuildGroupIndex);
std::int32_t Profile::BuildObjectIndex = DefaultOf(StoreKeys::BuildObjectIndex);
std::int32_t Profile::HouseLevel = DefaultOf(StoreKeys::HouseLevel);
bool Profile::IsWasDice = false;
std::int32_t Profile::ThLevel = DefaultOf(StoreKeys::THLevel);
std::int32_t Profile::AttackLevel = DefaultOf(StoreKeys::AttackLevel);
std::int32_t Profile::DiceLevel = DefaultOf(StoreKeys::DiceLvl);

// Ordered by threshold, which the backward walk in CostToThousendFormat relies on.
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
    // Loading runs this setter before it clamps to the field's range, so a stored 7 becomes 0 and
    // not 6.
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
    // Largest threshold first, or 2,500,000 would match K before M.
    for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
        const std::int64_t threshold = it->first;
        if (threshold > magnitude)
            continue;
        const std::int64_t whole = amount / threshold;
        // The first decimal, cut and not rounded: 1,250,000 leaves 250,000, and dividing by
        // 100,000 gives 2, so "1.2M".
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
    // Reset by hand because the table walked above has no entry for it.
    IsWasDice = false;
}
