#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

/// The game's colours, by what they colour: the interface's first, then each scene's world. Hues are
/// 0xRRGGBB, for Rgb and for the drawn button faces; a colour that always comes with its alpha is a vec4.
namespace scenes::palette {

inline const glm::vec4 Ink{0x3e / 255.0f, 0x2f / 255.0f, 0x5b / 255.0f, 1.0f}; ///< dark text
inline const glm::vec4 Cream{1.0f, 0xfb / 255.0f, 0xf2 / 255.0f, 1.0f};        ///< cards and light text
inline const glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
inline const glm::vec4 Smoke{0x2b / 255.0f, 0x1d / 255.0f, 0x48 / 255.0f, 0.55f}; ///< pills over the world

/// `colour` with its alpha replaced by `alpha`.
inline glm::vec4 WithAlpha(glm::vec4 colour, float alpha)
{
    return {colour.r, colour.g, colour.b, alpha};
}

inline constexpr unsigned SpinPurple = 0x7e57c2;       ///< spins: counters, rewards, the spin menus
inline constexpr unsigned SpinDeepPurple = 0x5e35b1;   ///< the count of spins on the spin reward menu
inline constexpr unsigned SpinBarViolet = 0x9c6bff;    ///< the fill of the spin bar on the dice view
inline constexpr unsigned CoinGold = 0xffc107;         ///< coins: counters, the calendar, the coin menus
inline constexpr unsigned CoinAmber = 0xffb300;        ///< the deeper coin of the quest cards and the build button
inline constexpr unsigned WinGold = 0xffd54f;          ///< the coins just won, and the bolt of the spin bar
inline constexpr unsigned CoinDisc = 0xfff3c4;         ///< the pale disc behind a coin on the building card
inline constexpr unsigned CollectGreen = 0x43a047;     ///< buttons that take a reward, and "Full"
inline constexpr unsigned ActionOrange = 0xff7043;     ///< the roll button and the buttons that close a refusal
inline constexpr unsigned Night = 0x1b1030;            ///< the backdrops behind menus and the fade cover
inline constexpr unsigned PillShade = 0x2b1d48;        ///< pills, bars and card shadows over the world (Smoke's hue)
inline constexpr unsigned InfoBlue = 0x42a5f5;         ///< the building view's tab and the prize table
inline constexpr unsigned TabViolet = 0x5c4b80;        ///< a view tab at rest
inline constexpr unsigned TabPressedViolet = 0x4a3c68; ///< a view tab held down
inline constexpr unsigned DiceTabGreen = 0x66bb6a;     ///< the dice view's tab
inline constexpr unsigned LockedTab = 0x3b2f55;        ///< the dice tab before the first group is built
inline constexpr unsigned LockedTabText = 0x8a7cae;    ///< its word
inline constexpr unsigned LockedTabPadlock = 0xc9bfe3; ///< its padlock
inline constexpr unsigned DisabledGrey = 0xbdbdbd;     ///< a button that takes no tap
inline constexpr unsigned BuildGreen = 0x4caf50;       ///< the build button and the tick of a finished group
inline constexpr unsigned NotAvailableGrey = 0xa89fbd; ///< the build button when the coins do not cover the price
inline constexpr unsigned BuildBarTrack = 0xe9e1f7;    ///< the track of the group's progress bar
inline constexpr unsigned BuildBarFill = 0x8bd346;     ///< its fill
inline constexpr unsigned NextGroupsText = 0x9e8fbf;   ///< "Next" on the building card
inline constexpr unsigned NextGroupSlot = 0xd9cdf0;    ///< the slots of the groups to come
inline constexpr unsigned CalendarRed = 0xef5350;      ///< the calendar's ribbon and button
inline constexpr unsigned TodayOrange = 0xffa726;      ///< the calendar's day to take
inline constexpr unsigned TakenGreen = 0x66bb6a;       ///< the calendar's days taken
inline constexpr unsigned LockedLavender = 0xa597c9;   ///< the calendar's days still to come
inline constexpr unsigned CompassTeal = 0x26a69a;      ///< the compass quest
inline constexpr unsigned BookRose = 0xe53965;         ///< the book quest
inline constexpr unsigned ShieldBlue = 0x4fc3f7;       ///< shields: the counter and the shield menu
inline constexpr unsigned ShieldButtonBlue = 0x1e88e5; ///< the shield menu's button
inline constexpr unsigned TreasureBrown = 0x8d6e63;    ///< the treasure hunt's menu
inline constexpr unsigned AttackSlate = 0x455a64;      ///< the attack's menu
inline constexpr unsigned AttackRed = 0xe53935;        ///< the attack menu's button
inline constexpr unsigned MiniGameOrange = 0xfb8c00;   ///< the hunt menu's button and the mini-games' prize ribbon
inline constexpr unsigned AimYellow = 0xffca28;        ///< the mini-games' aim marks
inline const glm::vec2 TopLeft{0.0f, 0.0f};
inline const glm::vec2 TopRight{1.0f, 0.0f};
inline const glm::vec2 Centre{0.5f, 0.5f};

/// The lawn round every plot, shared by the main scene and the attack.
namespace land {
inline constexpr unsigned Trunk = 0x8d6748;
inline constexpr unsigned Crown = 0x4caf50;
inline constexpr unsigned LightCrown = 0x66bb6a;
inline constexpr unsigned Bush = 0x7cb342;
inline constexpr unsigned Rock = 0xb0bec5;
} // namespace land

/// The launch splash.
namespace launch {
inline constexpr unsigned Sky = 0xffc76b;
inline constexpr unsigned Hill = 0x8bc34a;
inline constexpr unsigned Sun = 0xfff3c4;
inline constexpr unsigned HouseMark = 0x6d3fb8; ///< the house pictogram and the loading bar's fill
inline constexpr unsigned Title = 0x4a2a86;
inline constexpr unsigned Tagline = 0x5d4037; ///< the tagline and the loading bar's track
} // namespace launch

/// The main scene's street.
namespace street {
inline constexpr unsigned Sky = 0x9ed8f7;
inline constexpr unsigned Lawn = 0x7fb850;
inline constexpr unsigned PlotEarth = 0xd7b98e; ///< a plot's bed of packed earth
inline constexpr unsigned Fence = 0xfff8e1;     ///< the plots' fences and the road's middle line
inline constexpr unsigned PathStone = 0xcfd8dc; ///< the stepping stones from the road to a plot
inline constexpr unsigned Asphalt = 0x9e9e9e;
inline constexpr unsigned LookBack = 0x8d6e63;  ///< the button that rides back along the street
/// The finished house's confetti, one burst of each.
inline constexpr unsigned Confetti[] = {0xff5252, 0xffd740, 0x40c4ff, 0x69f0ae, 0xe040fb};
} // namespace street

/// The dice view: the tray on its board, the clouds below it and the jackpot's chest.
namespace dice {
inline constexpr unsigned Sky = 0x86c9f5;
inline constexpr unsigned Felt = 0x1f9c8a;
inline constexpr unsigned FeltLine = 0x49b9a6;
inline constexpr unsigned RimWood = 0xd9924f;
inline constexpr unsigned BoardWood = 0x9a5f34;
inline constexpr unsigned Gold = 0xffc22e; ///< the tray's studs, rings and coins
inline constexpr unsigned PaleCoin = 0xffd65c;
inline constexpr unsigned Podium = 0xfff1d6;
inline constexpr unsigned PodiumTop = 0xfff6e4;
inline constexpr unsigned Emerald = 0x2ccf6f;
inline constexpr unsigned Diamond = 0x3fd4f0;
inline constexpr unsigned Cloud = 0xffffff;
inline constexpr unsigned CloudShade = 0xeaf2ff;
inline constexpr unsigned ChestWood = 0xa0622d;
inline constexpr unsigned ChestGold = 0xffc22e;
inline constexpr unsigned ChestPaleCoin = 0xffd95c;
} // namespace dice

/// The treasure hunt's beach.
namespace hunt {
inline constexpr unsigned Sky = 0x9be3ff;
} // namespace hunt

/// The attack: the neighbour's plot and house, the attacker and the charge.
namespace attack {
inline constexpr unsigned Sky = 0xb3e5fc;
inline constexpr unsigned Lawn = 0x8fce5a;
inline constexpr unsigned Plot = 0xaed581;
inline constexpr unsigned Path = 0xe0d3b8;
inline constexpr unsigned Wall = 0xfff3e0;
inline constexpr unsigned Trim = 0xffffff; ///< window frames, posts, rails and the door's stripes
inline constexpr unsigned Tile = 0xe57373; ///< the roof and the porch's canopy
inline constexpr unsigned Glass = 0x81d4fa;
inline constexpr unsigned Wood = 0xa1887f; ///< the balcony's floor
inline constexpr unsigned Footing = 0xbcaaa4;
inline constexpr unsigned GarageWall = 0xffe0b2;
inline constexpr unsigned GarageRoof = 0x8d6e63;
inline constexpr unsigned GarageStripe = 0xb0bec5;
inline constexpr unsigned Door = 0x6d4c41;
inline constexpr unsigned Brass = 0xffca28; ///< the door knob and the tower's flag
inline constexpr unsigned Step = 0xd7ccc8;
inline constexpr unsigned Chimney = 0xa1887f;
inline constexpr unsigned ChimneyCap = 0x6d4c41;
inline constexpr unsigned TowerWall = 0xffccbc;
inline constexpr unsigned TowerCap = 0x7986cb;
inline constexpr unsigned FlowerBox = 0x8d6e63;
inline constexpr unsigned PinkFlower = 0xf06292;
inline constexpr unsigned YellowFlower = 0xffee58;
inline constexpr unsigned Skin = 0xffcc99;
inline constexpr unsigned Overalls = 0x42a5f5;
inline constexpr unsigned Boot = 0x5d4037;
inline constexpr unsigned HardHat = 0xffca28;
inline constexpr unsigned HatBrim = 0xffb300;
inline constexpr unsigned Eye = 0x3e2723; ///< the eyes and the smile
inline constexpr unsigned Cheek = 0xff8a80;
inline constexpr unsigned Fuse = 0x4e342e;
inline constexpr unsigned Spark = 0xfff176;
inline constexpr unsigned Stick = 0xe53935;      ///< the charge's sticks
inline constexpr unsigned Band = 0x4e342e;       ///< the charge's band
inline constexpr unsigned BlinkStick = 0xffab91; ///< the sticks of the charge's blink
inline constexpr unsigned BlinkBand = 0xfff8e1;
inline constexpr unsigned Wire = 0x37474f;
} // namespace attack

} // namespace scenes::palette
