#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/building/HousePalettes.h"
#include "game/building/HouseStyleDraw.h"
#include "game/building/HouseStyleKit.h"

/// The roofs a box-shaped house can wear.
enum class HouseRoof { GableAlongX, GableAlongZ, Flat, Mansard, Hip };

/// What stands before the front door of a box-shaped house.
enum class HousePorch { Veranda, Awning, Deck };

/// A rectangle of the yard that one part of the house may fill, in the house's frame.
struct YardZone {
    float MinX, MaxX, MinZ, MaxZ;

    float Width() const { return MaxX - MinX; }
    float Depth() const { return MaxZ - MinZ; }
    glm::vec3 Centre() const { return {0.5f * (MinX + MaxX), 0.0f, 0.5f * (MinZ + MaxZ)}; }
};

/// What a style chose for one house, shared by the parts that build it.
struct HousePlan {
    HouseBody Body;
    HousePalette Palette;
    float Floor = 0.3f;      ///< the ground floor's level: the top of the base
    float SlabFront = 0.0f;  ///< z of the front edge of the base, or of what stands before the door
    float Side = 1.0f;       ///< which side (+1 right, -1 left) holds the style's own feature
    float BackFree = 3.0f;   ///< z where the back yard is free
    float YardFront = -2.0f; ///< z in front of which the yard is free across the plot
    bool Firs = false;       ///< the yard's trees are firs

    /// The front gardens beside the path (left for -1, right for +1).
    YardZone FrontZone(float side) const;
    /// The strip of yard beside the house on `side`.
    YardZone SideZone(float side) const;
    /// The yard behind the house.
    YardZone BackZone() const;
};

/// A part of a house that a style fills into one group.
using HousePart = void (*)(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw);

/// One style of house: its word in the house's name, its proportions, roofs and palettes, and its own parts.
struct HouseStyle {
    std::string_view Noun;                 ///< "Windmill", read in "The Blue Windmill"
    float MinWidth, MaxWidth;              ///< the body's width in x
    float MinDepth, MaxDepth;              ///< the body's depth in z
    int MinStoreys, MaxStoreys;            ///< box bodies only
    std::span<const HouseRoof> Roofs;      ///< box bodies only
    HousePorch Porch;                      ///< box bodies only
    bool Stilts;                           ///< the base stands on piles (a beach house)
    bool Firs;                             ///< the yard's trees are firs
    float DoorWidth;                       ///< the front door's width: wide for a barn's door
    std::span<const int> Palettes;         ///< indexes into HousePalettes()
    std::string_view FeatureName;          ///< the table's name for the style's own group
    HousePart Feature;                     ///< fills the style's own group, in the side zone
    std::string_view PropsName;            ///< the table's name for the last group
    HousePart Props;                       ///< fills the last group, behind and beside the house
    /// Makes the ten groups; box-bodied styles share one maker, towers have their own.
    std::vector<StyledGroup> (*Make)(const HouseStyle& style, const HousePalette& palette, HouseStyleDraw& draw);
};

/// Every style the generator knows, in a fixed order (the order is part of the generator's version); the
/// first three are the styles of the hand-made cottage, townhouse and farm.
std::span<const HouseStyle> HouseStyles();

/// The ten groups of a box-bodied house of `style` (cottage, townhouse, farm, chalet, beach house, shop).
std::vector<StyledGroup> MakeBoxHouse(const HouseStyle& style, const HousePalette& palette, HouseStyleDraw& draw);

/// The ten groups of a windmill, a lighthouse and a castle tower.
std::vector<StyledGroup> MakeWindmill(const HouseStyle& style, const HousePalette& palette, HouseStyleDraw& draw);
std::vector<StyledGroup> MakeLighthouse(const HouseStyle& style, const HousePalette& palette, HouseStyleDraw& draw);
std::vector<StyledGroup> MakeCastleTower(const HouseStyle& style, const HousePalette& palette, HouseStyleDraw& draw);

/// The yard's groups every style shares: the fence along the front, the front gardens.
StyledGroup MakeFence(const HousePlan& plan, HouseStyleDraw& draw);
StyledGroup MakeGarden(const HousePlan& plan, HouseStyleDraw& draw);
/// The path from the gate to `toZ` and two lanterns at the gate, added to a base group.
void AddPathAndLanterns(GroupMaker& group, float toZ);
/// A small hut of `width` by `depth` with a gable roof and a door toward the road, on the ground at `centre`.
void AddHut(GroupMaker& group, glm::vec3 centre, float width, float depth, const HousePalette& palette);
