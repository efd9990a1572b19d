#pragma once

/// The names of the game's sounds: the files in assets/sounds/ without ".wav", made by tools/sound-synth
/// from the data there. A name with variants is played with its number (1 to the count) appended.
namespace sounds {

inline constexpr const char* DiceHitHard = "DiceHitHard"; // 1 to DiceHitVariants
inline constexpr const char* DiceHitSoft = "DiceHitSoft"; // 1 to DiceHitVariants
inline constexpr int DiceHitVariants = 4;
inline constexpr const char* DiceSettle = "DiceSettle";

inline constexpr const char* CoinShower = "CoinShower";
inline constexpr const char* CoinShowerBig = "CoinShowerBig";
inline constexpr const char* Jackpot = "Jackpot";
// The big wins' own calls over their banner: three emeralds, and the jackpot's coins landing (wins.json).
inline constexpr const char* BigWin = "BigWin";
inline constexpr const char* JackpotWin = "JackpotWin";
inline constexpr const char* ShieldClang = "ShieldClang";
inline constexpr const char* Whoosh = "Whoosh";
inline constexpr const char* Chime = "Chime";
inline constexpr const char* QuestBlip = "QuestBlip";
inline constexpr const char* HuntSting = "HuntSting";
inline constexpr const char* AttackSting = "AttackSting";

inline constexpr const char* Thud = "Thud";
inline constexpr const char* Pop = "Pop";
inline constexpr const char* BuildNote = "BuildNote";
inline constexpr const char* GroupFanfare = "GroupFanfare";

inline constexpr const char* CoinTick = "CoinTick";
inline constexpr const char* Ping = "Ping";

inline constexpr const char* ClickDown = "ClickDown";
inline constexpr const char* ClickUp = "ClickUp";
inline constexpr const char* Nope = "Nope";
inline constexpr const char* MenuOpen = "MenuOpen";
inline constexpr const char* MenuClose = "MenuClose";
inline constexpr const char* Claim = "Claim";
inline constexpr const char* HintChime = "HintChime";
inline constexpr const char* ViewSwitch = "ViewSwitch";

inline constexpr const char* Step = "Step"; // 1 to StepVariants
inline constexpr int StepVariants = 2;
inline constexpr const char* Dig = "Dig"; // 1 to DigVariants
inline constexpr int DigVariants = 3;
inline constexpr const char* ChestOpen = "ChestOpen";
inline constexpr const char* FuseHiss = "FuseHiss";
inline constexpr const char* Explosion = "Explosion";

inline constexpr const char* MainLoop = "MainLoop";
inline constexpr const char* MiniGameLoop = "MiniGameLoop";

} // namespace sounds
