#pragma once

#include <cstdint>
#include <map>
#include <string>

/// The player's progress: one process-wide record of static values, holding the defaults of its field
/// table (ProfileFields.h) before anything runs, loaded from the settings store once at start and
/// written back by SaveSystem during play, before a scene change and on a focus loss. Its one rule is
/// the streak's new week (SetRewardDayStreak); the controllers that change a value decide when.
class Profile {
public:
    Profile() = delete;

    static std::int32_t money() { return Money; }
    static std::int32_t cost() { return Cost; }
    static std::int32_t spins() { return Spins; }
    static std::int32_t compas() { return Compas; }
    static std::int32_t books() { return Books; }
    static std::int32_t compasLvl() { return CompasLvl; }
    static std::int32_t booksLvl() { return BooksLvl; }
    /// The round each quest is in, counted from 1: after its last tier a quest goes round its tiers again.
    static std::int32_t compasRound() { return CompasRound; }
    static std::int32_t booksRound() { return BooksRound; }
    static std::int32_t sheeld() { return Sheeld; }
    static std::int32_t rewardDayStreak() { return RewardDayStreak; }
    static std::int32_t buildGroupIndex() { return BuildGroupIndex; }
    static std::int32_t buildObjectIndex() { return BuildObjectIndex; }
    /// The house of the street being built, counted from 0; its groups are what BuildGroupIndex counts.
    static std::int32_t houseLevel() { return HouseLevel; }
    static bool isWasDice() { return IsWasDice; }
    static std::int32_t thLevel() { return ThLevel; }
    static std::int32_t attackLevel() { return AttackLevel; }
    static std::int32_t diceLevel() { return DiceLevel; }

    static void SetMoney(std::int32_t value) { Money = value; }
    static void SetCost(std::int32_t value) { Cost = value; }
    static void SetSpins(std::int32_t value) { Spins = value; }
    static void SetCompas(std::int32_t value) { Compas = value; }
    static void SetBooks(std::int32_t value) { Books = value; }
    static void SetCompasLvl(std::int32_t value) { CompasLvl = value; }
    static void SetBooksLvl(std::int32_t value) { BooksLvl = value; }
    static void SetCompasRound(std::int32_t value) { CompasRound = value; }
    static void SetBooksRound(std::int32_t value) { BooksRound = value; }
    static void SetSheeld(std::int32_t value) { Sheeld = value; }
    static void SetBuildGroupIndex(std::int32_t value) { BuildGroupIndex = value; }
    static void SetBuildObjectIndex(std::int32_t value) { BuildObjectIndex = value; }
    static void SetHouseLevel(std::int32_t value) { HouseLevel = value; }
    static void SetIsWasDice(bool State) { IsWasDice = State; }
    static void SetTHLevel(std::int32_t value) { ThLevel = value; }
    static void SetAttackLevel(std::int32_t value) { AttackLevel = value; }
    static void SetDiceLvl(std::int32_t value) { DiceLevel = value; }
    /// Adds `amount` coins (less when negative), held within the 32-bit range: a win at the top keeps the maximum.
    static void AddMoney(std::int32_t amount);
    /// Adds `count` spins (less when negative), held within the 32-bit range.
    static void AddSpins(std::int32_t count);
    /// Stores the streak of daily rewards taken; taking the seventh (a value of exactly 7) starts a new cycle at 0.
    static void SetRewardDayStreak(std::int32_t value);

    /// The full amount with "," between groups of three digits, e.g. 1,234,567 or -1,500.
    static std::string CostToString(std::int32_t value);
    /// The amount cut to K, M or B: 1999 gives 1.9K with `withZero`, 1K without; below 1000 the plain digits.
    static std::string CostToThousendFormat(std::int32_t value, bool withZero);

    /// Puts every field back to its default, as at the start of the process. For tests.
    static void ResetToDefaults();

    /// The thresholds and suffixes of the abbreviated format.
    static const std::map<std::int32_t, std::string> abbrevations;

private:
    static std::int32_t Money;
    static std::int32_t Cost;
    static std::int32_t Spins;
    static std::int32_t Compas;
    static std::int32_t Books;
    static std::int32_t CompasLvl;
    static std::int32_t BooksLvl;
    static std::int32_t CompasRound;
    static std::int32_t BooksRound;
    static std::int32_t Sheeld;
    static std::int32_t RewardDayStreak;
    static std::int32_t BuildGroupIndex;
    static std::int32_t BuildObjectIndex;
    static std::int32_t HouseLevel;
    static bool IsWasDice;
    static std::int32_t ThLevel;
    static std::int32_t AttackLevel;
    static std::int32_t DiceLevel;
};
