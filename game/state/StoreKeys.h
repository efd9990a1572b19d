#pragma once

#include <string_view>

/// Every key the game keeps in the settings store, each written once here. The spellings are the saved
/// format: changing one loses what players have stored under it. A new key is one more line.
namespace StoreKeys {

// The profile's fields, written together at every save: a second after a change during play, before a scene
// change and on a focus loss (their table is in ProfileFields.h).
inline constexpr std::string_view Money = "Money";
inline constexpr std::string_view Spins = "Spins";
inline constexpr std::string_view Cost = "Cost";
inline constexpr std::string_view Sheeld = "Sheeld";
inline constexpr std::string_view THLevel = "THLevel";
inline constexpr std::string_view BuildGroupIndex = "BuildGroupIndex";
inline constexpr std::string_view BuildObjectIndex = "BuildObjectIndex";
inline constexpr std::string_view RewardDayStreak = "RewardDayStreak";
inline constexpr std::string_view Compas = "Compas";
inline constexpr std::string_view Books = "Books";
inline constexpr std::string_view CompasLvl = "CompasLvl";
inline constexpr std::string_view BooksLvl = "BooksLvl";
// The round each quest is in, from 1; a save from before the rounds has none and is in the first.
inline constexpr std::string_view CompasRound = "CompasRound";
inline constexpr std::string_view BooksRound = "BooksRound";
inline constexpr std::string_view DiceLvl = "DiceLvl";
inline constexpr std::string_view AttackLevel = "AttackLevel";
// The house of the street being built; a save from before the street has none and is on the first house.
inline constexpr std::string_view HouseLevel = "HouseLevel";
// The version of the house generator that made the house being built; absent on a hand-made house.
inline constexpr std::string_view HouseGeneratorVersion = "HouseGeneratorVersion";

// The spin timer's countdown and the time of its last write, and the time of the last daily reward.
inline constexpr std::string_view RollsTime = "RollsTime";
inline constexpr std::string_view LastSessionTime = "LastSessionTime";
inline constexpr std::string_view LastGetRewardTime = "LastGetRewardTime";
// How many houses of the street have paid their reward for being finished; absent before the first one. It is
// written with the coins and spins it pays, so that a house's reward is paid once whatever stops the game.
inline constexpr std::string_view HouseRewardsPaid = "HouseRewardsPaid";
// The prize of a roll whose spin is spent and whose prize is not paid yet; absent when every roll is paid.
inline constexpr std::string_view PendingPrize = "PendingPrize";

// One-way flags: written with 1 and never removed; only their presence counts. A quest's done flag stays
// only while the quest has no tiers at all: one with tiers goes on in rounds, and its flag from an older
// save is removed.
inline constexpr std::string_view CompasDone = "CompasDone";
inline constexpr std::string_view BooksDone = "BooksDone";
inline constexpr std::string_view Step1DiceEnabled = "Step1DiceEnabled";
inline constexpr std::string_view Step2DiceEnabled = "Step2DiceEnabled";
inline constexpr std::string_view GoToDiceModeStep = "GoToDiceModeStep";
inline constexpr std::string_view GoToBuildingModeStep = "GoToBuildingModeStep";
inline constexpr std::string_view EnableHandCalendarButton = "EnableHandCalendarButton";
inline constexpr std::string_view EnableHandGetDailyButton = "EnableHandGetDailyButton";

// The settings card's choices: present with 1 means off; removed when turned back on.
inline constexpr std::string_view MusicOff = "MusicOff";
inline constexpr std::string_view SoundOff = "SoundOff";
inline constexpr std::string_view HapticsOff = "HapticsOff";

} // namespace StoreKeys
