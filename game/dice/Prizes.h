#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/dice/DiceFaces.h"

/// The sixteen prizes of a roll: what the dice show for each and what it pays. The staging, the award,
/// the prize choice, the tuning loader, the benchmarks and the tests all read this one table.
namespace prizes {

/// The prize codes, named after their stagings; a roll's `PrizeIndex` and the scripted `DiceRewards`
/// hold them as plain numbers.
enum Code : std::int32_t {
    PrizeNothing,
    Prize100,
    Prize200,
    Prize500,
    Prize1000,
    Prize5000,
    Prize10000,
    PrizeKopanie,
    PrizeAttack,
    PrizeDefault,
    Prize1Сompas,
    Prize2Сompas,
    Prize3Сompas,
    Prize1Book,
    Prize2Book,
    Prize3Book,
    CodeCount,
};

/// What a die showing the prize carries besides its face: a sparkle played at the award, or the picture
/// of the switchable `Attaka` face.
enum class Decoration { None, RedSparkle, GreenSparkle, AttackPicture, CompassPicture, BookPicture };

/// What the prize pays once the dice rest.
enum class Award { Nothing, Coins, Jackpot, TreasureHunt, Attack, Sheeld, Compasses, Books };

/// How many dice show the prize face; the others show fillers. Three is three of a kind; none is the
/// nothing prize, three fillers never all alike.
struct Staging {
    FaceKind face;
    int dice;
    Decoration decoration;
};

struct Prize {
    std::string_view name; ///< the staging's name, as the code reads
    Staging staging;
    /// A second staging of the same prize, taken at even odds; `dice` 0 where there is none.
    Staging alternative;
    Award award;
    std::int32_t amount; ///< coins or quest items paid; 0 for the rest
};

inline constexpr Staging NoStaging{FaceKind::Gold, 0, Decoration::None};

inline constexpr std::array<Prize, CodeCount> Table = {{
    {"PrizeNothing", NoStaging, NoStaging, Award::Nothing, 0},
    {"Prize100", {FaceKind::Gold, 1, Decoration::RedSparkle}, NoStaging, Award::Coins, 100},
    {"Prize200", {FaceKind::Gold, 2, Decoration::RedSparkle}, NoStaging, Award::Coins, 200},
    {"Prize500", {FaceKind::Izumrud, 1, Decoration::GreenSparkle}, NoStaging, Award::Coins, 500},
    {"Prize1000", {FaceKind::Gold, 3, Decoration::RedSparkle}, {FaceKind::Izumrud, 2, Decoration::GreenSparkle},
        Award::Coins, 1000},
    {"Prize5000", {FaceKind::Izumrud, 3, Decoration::GreenSparkle}, NoStaging, Award::Coins, 5000},
    {"Prize10000", {FaceKind::Almaz, 3, Decoration::None}, NoStaging, Award::Jackpot, 10000},
    {"PrizeKopanie", {FaceKind::Sunduk, 3, Decoration::None}, NoStaging, Award::TreasureHunt, 0},
    {"PrizeAttack", {FaceKind::Attaka, 3, Decoration::AttackPicture}, NoStaging, Award::Attack, 0},
    {"PrizeDefault", {FaceKind::Bronya, 3, Decoration::None}, NoStaging, Award::Sheeld, 1},
    {"Prize1Сompas", {FaceKind::Attaka, 1, Decoration::CompassPicture}, NoStaging, Award::Compasses, 1},
    {"Prize2Сompas", {FaceKind::Attaka, 2, Decoration::CompassPicture}, NoStaging, Award::Compasses, 2},
    // Three of a kind pays five, not three.
    {"Prize3Сompas", {FaceKind::Attaka, 3, Decoration::CompassPicture}, NoStaging, Award::Compasses, 5},
    {"Prize1Book", {FaceKind::Attaka, 1, Decoration::BookPicture}, NoStaging, Award::Books, 1},
    {"Prize2Book", {FaceKind::Attaka, 2, Decoration::BookPicture}, NoStaging, Award::Books, 2},
    {"Prize3Book", {FaceKind::Attaka, 3, Decoration::BookPicture}, NoStaging, Award::Books, 5},
}};

/// The faces a die shows when it does not show the prize, by the number drawn for it. The switchable
/// face goes back to the attack picture, which pays only as three of a kind.
inline constexpr std::array<Staging, 4> Fillers = {{
    {FaceKind::Bronya, 1, Decoration::None},
    {FaceKind::Almaz, 1, Decoration::None},
    {FaceKind::Attaka, 1, Decoration::AttackPicture},
    {FaceKind::Sunduk, 1, Decoration::None},
}};

/// True for a code of the table; a wrong scripted entry may hold any other number.
constexpr bool IsCode(std::int32_t code)
{
    return code >= 0 && code < CodeCount;
}

/// What `code` pays; nothing for a number outside the table.
constexpr Award AwardOf(std::int32_t code)
{
    return IsCode(code) ? Table[static_cast<std::size_t>(code)].award : Award::Nothing;
}

} // namespace prizes
