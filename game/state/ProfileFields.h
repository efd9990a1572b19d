#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "game/state/Profile.h"
#include "game/state/SharedRules.h"
#include "game/state/StoreKeys.h"

/// One stored field of the profile: its key in the settings store, its value on a first start, the values
/// a sound save can hold (inclusive), and how to read and write it in Profile.
struct ProfileField {
    std::string_view key;
    std::int32_t defaultValue;
    std::int32_t min;
    std::int32_t max;
    std::int32_t (*get)();
    void (*set)(std::int32_t);
};

namespace profile_fields {
inline constexpr std::int32_t NoLimit = std::numeric_limits<std::int32_t>::max();
} // namespace profile_fields

/// Every stored profile field, in the order a save writes them, with the one statement of its default: a new
/// player's coins and first price, the quests' first round. Profile starts from it, and loading, saving and the
/// state dump walk it; `IsWasDice` is not in it because it is never stored. The streak's range is that of the
/// value as `SetRewardDayStreak` keeps it: a stored 7 still loads as 0. The building indices must also
/// name an object of the house, which only the house can check.
inline constexpr auto ProfileFields = std::to_array<ProfileField>({
    {StoreKeys::Money, 25000, 0, profile_fields::NoLimit, Profile::money, Profile::SetMoney},
    {StoreKeys::Spins, 0, 0, profile_fields::NoLimit, Profile::spins, Profile::SetSpins},
    {StoreKeys::Cost, 5, 0, profile_fields::NoLimit, Profile::cost, Profile::SetCost},
    {StoreKeys::Sheeld, 0, 0, rules::MaxSheeld, Profile::sheeld, Profile::SetSheeld},
    {StoreKeys::THLevel, 0, 0, profile_fields::NoLimit, Profile::thLevel, Profile::SetTHLevel},
    {StoreKeys::BuildGroupIndex, 0, 0, profile_fields::NoLimit, Profile::buildGroupIndex, Profile::SetBuildGroupIndex},
    {StoreKeys::BuildObjectIndex, 0, 0, profile_fields::NoLimit, Profile::buildObjectIndex,
        Profile::SetBuildObjectIndex},
    {StoreKeys::RewardDayStreak, 0, 0, rules::CalendarDays - 1, Profile::rewardDayStreak, Profile::SetRewardDayStreak},
    {StoreKeys::Compas, 0, 0, profile_fields::NoLimit, Profile::compas, Profile::SetCompas},
    {StoreKeys::Books, 0, 0, profile_fields::NoLimit, Profile::books, Profile::SetBooks},
    {StoreKeys::CompasLvl, 0, 0, profile_fields::NoLimit, Profile::compasLvl, Profile::SetCompasLvl},
    {StoreKeys::BooksLvl, 0, 0, profile_fields::NoLimit, Profile::booksLvl, Profile::SetBooksLvl},
    {StoreKeys::CompasRound, 1, 1, profile_fields::NoLimit, Profile::compasRound, Profile::SetCompasRound},
    {StoreKeys::BooksRound, 1, 1, profile_fields::NoLimit, Profile::booksRound, Profile::SetBooksRound},
    {StoreKeys::DiceLvl, 0, 0, profile_fields::NoLimit, Profile::diceLevel, Profile::SetDiceLvl},
    {StoreKeys::AttackLevel, 0, 0, profile_fields::NoLimit, Profile::attackLevel, Profile::SetAttackLevel},
    {StoreKeys::HouseLevel, 0, 0, profile_fields::NoLimit, Profile::houseLevel, Profile::SetHouseLevel},
});

namespace profile_fields {
std::int32_t NoProfileFieldHasThisKey(); // never defined: naming it in DefaultOf stops the build

/// The default of the field stored under `key`, at compile time, for Profile's own starting values.
consteval std::int32_t DefaultOf(std::string_view key)
{
    for (const ProfileField& field : ProfileFields)
        if (field.key == key)
            return field.defaultValue;
    return NoProfileFieldHasThisKey();
}
} // namespace profile_fields
