/*
 * Lays out the yard in the house's frame, where z grows from the road toward the back of the plot.
 * The plan's YardFront and BackFree become rectangles, and the builders place shapes from a zone's
 * edges or centre. MakeFence and MakeGarden return finished groups, while AddPathAndLanterns and
 * AddHut add to a group the caller owns. The halves mirror each other, so a side of +1 or -1
 * multiplies the x offsets.
 */
#include "game/building/HouseStyles.h"

#include <algorithm>

// The yard every style shares: the zones its parts may fill, the fence before the front gardens, the
// gardens, the path from the gate. The zones never overlap, so parts of different groups never meet.

namespace {

constexpr float PlotEdge = 4.6f;   // everything stays this far inside the plot's fence
constexpr float GardenBack = -4.2f; // the front gardens begin behind the fence
constexpr float PathHalf = 1.3f;    // the path's strip from the gate to the door

// The front gardens end at YardFront but no farther back than z -1.6, which bounds the zones built
// on this value: a front garden is at most 2.6 deep, a side strip at least 6.1.
float GardenFront(const HousePlan& plan)
{
    return std::min(plan.YardFront, -1.6f);
}

void AddTreeAndBed(GroupMaker& group, const YardZone& zone, float side, const HousePlan& plan, HouseStyleDraw& draw)
{
    const float outer = side > 0.0f ? zone.MaxX : zone.MinX;
    const float inner = side > 0.0f ? zone.MinX : zone.MaxX;
    // The crown stays within the zone, so a tree never reaches over the fence or into the side yard.
    const float crownShare = plan.Firs ? 0.5f : 0.54f;
    // A crown takes crownShare of the height, so the depth less a 0.1 margin caps the tree. A zone
    // 1.2 deep allows a leafy tree 1.1 / 0.54, about 2.04, even if 3.0 was drawn. At 3.0 the
    // crown's radius is 0.81, still under the 0.85 the tree stands in from the outer edge.
    const float height = std::min(draw.Steps(2.2f, 3.0f, 0.2f), (zone.Depth() - 0.1f) / crownShare);
    if (height >= 1.4f)
        AddTree(group, {outer - side * 0.85f, 0, zone.Centre().z}, height, plan.Firs,
            draw.Chance(50) ? HouseColours::Leaf : HouseColours::DarkLeaf);
    else
        group.Put(HouseShape::Sphere, {0.6f, 0.5f, 0.6f}, {outer - side * 0.6f, 0, zone.Centre().z}, HouseColours::Leaf,
            Arrival::Grow);
    // One flower for each 0.45 of the bed, but at least two: a zone 2.0 deep has a 1.6 bed and
    // gets 3.
    const int flowers = std::clamp(static_cast<int>((zone.Depth() - 0.4f) / 0.45f), 2, 5);
    AddBed(group, {inner + side * 0.5f, 0, zone.Centre().z}, 0.7f, zone.Depth() - 0.4f, flowers, draw.Int(0, 4));
}

void AddPondAndBushes(GroupMaker& group, const YardZone& zone, float side)
{
    const float outer = side > 0.0f ? zone.MaxX : zone.MinX;
    AddPond(group, zone.Centre(), 0.55f, 6);
    for (float z : {zone.MinZ + 0.3f, zone.MaxZ - 0.3f})
        group.Put(HouseShape::Sphere, {0.5f, 0.45f, 0.5f}, {outer - side * 0.3f, 0, z}, HouseColours::DarkLeaf,
            Arrival::Grow);
}

void AddTwoBeds(GroupMaker& group, const YardZone& zone, HouseStyleDraw& draw)
{
    const glm::vec3 centre = zone.Centre();
    const int colour = draw.Int(0, 4);
    AddBed(group, {centre.x, 0, zone.MinZ + 0.4f}, zone.Width() - 0.6f, 0.55f, 4, colour);
    AddBed(group, {centre.x, 0, zone.MaxZ - 0.4f}, zone.Width() - 0.6f, 0.55f, 4, colour + 2);
}

// A row of bushes along the zone's back and a bird bath before them.
void AddBushesAndBirdBath(GroupMaker& group, const YardZone& zone, float side)
{
    const glm::vec3 centre = zone.Centre();
    for (int i = 0; i < 3; ++i)
        group.Put(HouseShape::Sphere, {0.7f, 0.6f, 0.7f},
            {centre.x + (static_cast<float>(i) - 1.0f) * 0.95f, 0, zone.MinZ + 0.45f}, i == 1 ? HouseColours::Leaf
                                                                                          : HouseColours::DarkLeaf,
            Arrival::Grow);
    // At the least depth MakeGarden allows, 1.7, the bowl's edge still clears the bushes by 0.15.
    const glm::vec3 bath{centre.x + side * 0.3f, 0, zone.MaxZ - 0.45f};
    group.Put(HouseShape::Cylinder, {0.18f, 0.6f, 0.18f}, bath, HouseColours::Pebble);
    group.Put(HouseShape::Cylinder, {0.6f, 0.1f, 0.6f}, bath + glm::vec3(0, 0.6f, 0), HouseColours::Pebble);
    group.Put(HouseShape::Cylinder, {0.44f, 0.02f, 0.44f}, bath + glm::vec3(0, 0.7f, 0), HouseColours::Water);
}

} // namespace

YardZone HousePlan::FrontZone(float side) const
{
    const float front = GardenFront(*this);
    return side > 0.0f ? YardZone{PathHalf, PlotEdge, GardenBack, front} : YardZone{-PlotEdge, -PathHalf, GardenBack, front};
}

YardZone HousePlan::SideZone(float side) const
{
    // The strip begins 0.1 behind the front garden and 0.2 outside the back yard's x range, which
    // keeps the three kinds of zone apart.
    const float from = GardenFront(*this) + 0.1f;
    return side > 0.0f ? YardZone{3.0f, PlotEdge, from, PlotEdge} : YardZone{-PlotEdge, -3.0f, from, PlotEdge};
}

YardZone HousePlan::BackZone() const
{
    return {-2.8f, 2.8f, BackFree, PlotEdge};
}

StyledGroup MakeFence(const HousePlan& plan, HouseStyleDraw& draw)
{
    constexpr float Line = -4.5f;
    constexpr float Gate = 1.0f;
    const int kind = draw.Int(0, 2);
    if (kind == 0) {
        GroupMaker group("Fence");
        for (float side : {-1.0f, 1.0f})
            AddFenceRun(group, side < 0 ? -PlotEdge : Gate, side < 0 ? -Gate : PlotEdge, Line, plan.Palette.Trim);
        return group.Take();
    }
    // A hedge or a low wall, in three lengths each side of the gate, with a pillar and a ball at the gate.
    const bool hedge = kind == 1;
    GroupMaker group(hedge ? "Hedge" : "Garden wall");
    // Three lengths share the 3.35 left between the gate pillar and the edge, about 1.12 each;
    // their centres fall near 1.81, 2.93 and 4.04, mirrored on the left.
    const float length = (PlotEdge - Gate - 0.25f) / 3.0f;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            const float x = side * (Gate + 0.25f + length * (static_cast<float>(i) + 0.5f));
            if (hedge)
                group.Put(HouseShape::RoundedBox, {length - 0.05f, 0.6f, 0.45f}, {x, 0, Line}, HouseColours::DarkLeaf,
                    Arrival::Grow);
            else
                group.Put(HouseShape::RoundedBox, {length - 0.05f, 0.45f, 0.35f}, {x, 0, Line}, plan.Palette.Stone);
        }
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 pillar{side * (Gate + 0.05f), 0, Line};
        group.Put(HouseShape::Box, {0.3f, 0.8f, 0.3f}, pillar, plan.Palette.Stone);
        group.Put(HouseShape::Sphere, glm::vec3(0.28f), pillar + glm::vec3(0, 0.8f, 0), plan.Palette.Trim);
    }
    return group.Take();
}

StyledGroup MakeGarden(const HousePlan& plan, HouseStyleDraw& draw)
{
    GroupMaker group("Front garden");
    for (float side : {-1.0f, 1.0f}) {
        const YardZone zone = plan.FrontZone(side);
        // Each side draws its own kind, and one that needs more depth than the zone has falls
        // through to the tree and bed. With YardFront at -2.4 the zone is 1.8 deep: kind 1 misses
        // its 2.0 and becomes a tree, while 2 and 3 still fit.
        const int kind = draw.Int(0, 3);
        if (kind == 1 && zone.Depth() >= 2.0f)
            AddPondAndBushes(group, zone, side);
        else if (kind == 2 && zone.Depth() >= 1.6f)
            AddTwoBeds(group, zone, draw);
        else if (kind == 3 && zone.Depth() >= 1.7f)
            AddBushesAndBirdBath(group, zone, side);
        else
            AddTreeAndBed(group, zone, side, plan, draw);
    }
    return group.Take();
}

void AddPathAndLanterns(GroupMaker& group, float toZ)
{
    constexpr float From = -4.35f;
    // One stone per 0.55, rounded down so that the last ends short of toZ: for -2.0, 2.35 / 0.55
    // gives 4, the last centred at -2.5. A toZ at or before the start still yields one stone.
    const int stones = std::max(1, static_cast<int>((toZ - From) / 0.55f));
    for (int i = 0; i < stones; ++i)
        group.Put(HouseShape::RoundedBox, {0.8f, 0.05f, 0.4f},
            {i % 2 == 0 ? 0.1f : -0.1f, 0, From + 0.2f + 0.55f * static_cast<float>(i)}, HouseColours::Pebble);
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 foot{side * 0.95f, 0, -4.05f};
        group.Put(HouseShape::Cylinder, {0.08f, 1.0f, 0.08f}, foot, HouseColours::Iron);
        group.Put(HouseShape::Sphere, glm::vec3(0.22f), foot + glm::vec3(0, 1.0f, 0), HouseColours::Lamp, Arrival::Grow);
    }
}

// The door faces the road and the window the nearer side fence, with x 0 counted as right. Neither
// call receives centre.y, so the hut belongs at y 0.
void AddHut(GroupMaker& group, glm::vec3 centre, float width, float depth, const HousePalette& palette)
{
    constexpr float Height = 1.2f;
    group.Put(HouseShape::RoundedBox, {width, Height, depth}, centre, palette.Wall);
    group.Put(HouseShape::Prism, {width + 0.2f, 0.5f, depth}, centre + glm::vec3(0, Height, 0), palette.Roof);
    AddDoor(group, WallFace{'z', -1, centre.z - 0.5f * depth}, centre.x, 0.0f, 0.5f, 0.85f, palette.Trim, palette.Door);
    const float side = centre.x >= 0.0f ? 1.0f : -1.0f;
    AddWindow(group, WallFace{'x', side, centre.x + side * 0.5f * width}, centre.z, 0.45f, 0.45f, 0.45f, palette.Trim);
}
