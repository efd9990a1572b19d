/*
 * Builds three kinds of tower house, each as a list of groups in build order. Each maker draws its
 * main sizes, has TowerPlan lay out the yard around the base, then stacks its parts upward,
 * working out every height from the one below so that parts touch. The yard follows: a feature on
 * the side the plan picked, fence, garden, and props at the back and on the other side. All random
 * choices come from the one `draw` passed by reference through the helpers, and each group is
 * collected in its own GroupMaker, which is finished once Take has moved it out.
 */
#include "game/building/HouseStyles.h"

#include <algorithm>

// The towers: a windmill, a lighthouse and a castle tower. Round parts stand in rings on one another; a door
// or a window on a round wall touches it at its middle.

namespace {

WallFace RoundFront(glm::vec3 centre, float radius)
{
    // The face is the flat plane touching the round wall at its front. Away from the middle the
    // wall curves back from it, so things put here belong at `centre.x`.
    return {'z', -1.0f, centre.z - radius};
}

WallFace RoundSide(glm::vec3 centre, float radius, float side)
{
    return {'x', side, centre.x + side * radius};
}

// `reach` is half the width of the tower's base and must match the base the maker builds, or the
// yard would overlap it or leave a gap. With `centreZ` 0.4 and `reach` 1.7 the slab's front is at
// -1.3, the yard's front at -1.45 and the free ground behind starts at 2.3.
HousePlan TowerPlan(const HousePalette& palette, HouseStyleDraw& draw, float centreZ, float reach)
{
    HousePlan plan;
    plan.Palette = palette;
    plan.Body = {2.0f * reach, 2.0f * reach, centreZ};
    plan.Side = draw.Chance(50) ? 1.0f : -1.0f;
    plan.SlabFront = centreZ - reach;
    plan.YardFront = centreZ - reach - 0.15f;
    plan.BackFree = centreZ + reach + 0.2f;
    return plan;
}

// The keeper's or miller's hut beside the tower, then the fence and the front gardens.
void AddHutFenceAndGarden(std::vector<StyledGroup>& groups, const HouseStyle& style, const HousePlan& plan,
    HouseStyleDraw& draw)
{
    // The hut takes the side `plan.Side` names, which is why the makers put their props on
    // `-plan.Side`. The castle tower has its curtain wall there instead, so it doesn't call this,
    // but adds its groups in the same order.
    GroupMaker hut(style.FeatureName);
    const YardZone side = plan.SideZone(plan.Side);
    AddHut(hut, {side.Centre().x, 0, side.MinZ + 1.0f}, 1.3f, 1.4f, plan.Palette);
    groups.push_back(hut.Take());
    groups.push_back(MakeFence(plan, draw));
    groups.push_back(MakeGarden(plan, draw));
}

void AddCart(GroupMaker& group, glm::vec3 at, std::uint32_t body, std::uint32_t load)
{
    // A cylinder's axis is its y, so 90 degrees about z lays it along x and stands the wheel on
    // its rim, 0.5 high. The body therefore rests at 0.5 and the load at 0.5 + 0.3 = 0.8.
    for (float wx : {-0.35f, 0.35f})
        group.PutTurned(HouseShape::Cylinder, {0.5f, 0.08f, 0.5f}, {0, 0, 90}, 0.5f, at + glm::vec3(wx, 0, 0),
            HouseColours::Soil);
    group.Put(HouseShape::Box, {1.0f, 0.3f, 0.7f}, at + glm::vec3(0, 0.5f, 0), body);
    group.Put(HouseShape::Sphere, {0.45f, 0.35f, 0.45f}, at + glm::vec3(0, 0.8f, 0), load);
}

} // namespace

std::vector<StyledGroup> MakeWindmill(const HouseStyle& style, const HousePalette& palette, HouseStyleDraw& draw)
{
    const float r0 = draw.Steps(style.MinWidth, style.MaxWidth, 0.1f);
    const float segment = draw.Steps(1.2f, 1.4f, 0.1f);
    const glm::vec3 c{0.0f, 0.0f, 0.4f};
    // The base below is 2 * r0 + 0.6 across, so its radius is the r0 + 0.3 given here; the two
    // must change together.
    HousePlan plan = TowerPlan(palette, draw, c.z, r0 + 0.3f);
    std::vector<StyledGroup> groups;

    GroupMaker base("Stone base");
    base.Put(HouseShape::Cylinder, {2 * r0 + 0.6f, 0.3f, 2 * r0 + 0.6f}, c, palette.Stone);
    AddPathAndLanterns(base, plan.SlabFront - 0.1f);
    groups.push_back(base.Take());

    GroupMaker tower("Tower");
    float y = 0.3f;
    float radius[3];
    // `y` climbs past each drum and its band. With a segment of 1.3 the drums start at 0.3, 1.7
    // and 3.1 and the top is 4.5. Each drum is 0.15 smaller in radius, and `radius` is kept so
    // that openings touch the drum they are on.
    for (int i = 0; i < 3; ++i) {
        radius[i] = r0 - 0.15f * static_cast<float>(i);
        tower.Put(HouseShape::Cylinder, {2 * radius[i], segment, 2 * radius[i]}, c + glm::vec3(0, y, 0), palette.Wall);
        y += segment;
        tower.Put(HouseShape::Cylinder, {2 * radius[i] + 0.1f, 0.1f, 2 * radius[i] + 0.1f}, c + glm::vec3(0, y, 0),
            palette.Trim);
        y += 0.1f;
    }
    groups.push_back(tower.Take());
    const float top = y;

    GroupMaker openings("Door and windows");
    AddDoor(openings, RoundFront(c, radius[0]), c.x, 0.3f, style.DoorWidth, 1.0f, palette.Trim, palette.Door);
    for (float side : {-1.0f, 1.0f})
        AddWindow(openings, RoundSide(c, radius[0], side), c.z, 0.9f, 0.5f, 0.6f, palette.Trim);
    // Repeats the tower's step of segment plus band, so each window is 0.35 above the foot of its
    // own drum: 2.05 and 3.45 for a segment of 1.3. A change to the band's height has to be made
    // here too.
    for (int i = 1; i < 3; ++i)
        AddWindow(openings, RoundFront(c, radius[i]), c.x, 0.3f + (segment + 0.1f) * static_cast<float>(i) + 0.35f,
            0.5f, 0.6f, palette.Trim, palette.Door);
    groups.push_back(openings.Take());

    // The gallery leaves the front and back free for the sails' hub and the tail.
    const float r3 = radius[2];
    GroupMaker gallery("Gallery");
    gallery.Put(HouseShape::Cylinder, {2 * r3 + 0.9f, 0.12f, 2 * r3 + 0.9f}, c + glm::vec3(0, top, 0), palette.Trim);
    const float deck = top + 0.12f;
    // Directions 2 and 6 are the back and front. The posts stand at r3 + 0.38 so that they stay on
    // the deck, whose edge is at r3 + 0.45, and clear of the cap, which ends at r3 + 0.1.
    for (int d : {0, 1, 3, 4, 5, 7})
        gallery.Put(HouseShape::Box, {0.07f, 0.5f, 0.07f}, OnRing(c, d, r3 + 0.38f, deck), palette.Trim);
    groups.push_back(gallery.Take());

    const float capHeight = draw.Steps(1.2f, 1.6f, 0.2f);
    GroupMaker cap("Cap");
    cap.Put(HouseShape::Cone, {2 * r3 + 0.2f, capHeight, 2 * r3 + 0.2f}, c + glm::vec3(0, deck, 0), palette.Roof);
    cap.Put(HouseShape::Cylinder, {0.05f, 0.5f, 0.05f}, c + glm::vec3(0, deck + capHeight, 0), HouseColours::Iron);
    cap.Put(HouseShape::Sphere, glm::vec3(0.18f), c + glm::vec3(0, deck + capHeight + 0.5f, 0), palette.Accent);
    // The cap's front edge. The hub is turned to lie along z and is 0.6 long, so with its centre
    // 0.3 further out it starts at this edge and ends at hubBack - 0.6. The tail likewise starts
    // at the cap's back edge, its middle 0.1 + 0.6 beyond r3.
    const float hubBack = c.z - r3 - 0.1f;
    cap.PutTurned(HouseShape::Cylinder, {0.5f, 0.6f, 0.5f}, {90, 0, 0}, 0.5f, {c.x, deck, hubBack - 0.3f}, palette.Door);
    cap.Put(HouseShape::Box, {0.12f, 0.12f, 1.2f}, {c.x, deck, c.z + r3 + 0.7f}, HouseColours::Wood);
    cap.Put(HouseShape::Box, {0.25f, 0.25f, 0.25f}, {c.x, deck + 0.12f, c.z + r3 + 1.15f}, palette.Door);
    groups.push_back(cap.Take());

    // The sails: a block on the hub's face, four arms touching it and a cloth on each arm's face.
    GroupMaker sails("Sails");
    // The hub's axis, half its 0.5 height above the deck; the sails are centred on it.
    const float hubY = deck + 0.25f;
    // Half the block's 0.15 depth beyond the hub's end, so the two touch.
    const float blockZ = hubBack - 0.6f - 0.075f;
    // Keeps the lower arm's tip at least 0.8 above the ground. Even with the shortest segment,
    // 1.2, `hubY` is 4.57 and the bound 3.595, so the arms get the full 2.2; the bound counts if
    // the tower is made lower.
    const float length = std::min(2.2f, hubY - 0.175f - 0.8f);
    sails.Put(HouseShape::Box, {0.35f, 0.35f, 0.15f}, {c.x, hubY - 0.175f, blockZ}, palette.Door);
    // The front of the arms, which are 0.08 deep. The cloths lie on it, their middle half of 0.03
    // further out.
    const float armFront = blockZ - 0.04f;
    constexpr std::uint32_t cloth = 0xfff8e1; // sailcloth, whatever the tower's colours
    sails.Put(HouseShape::Box, {0.14f, length, 0.08f}, {c.x, hubY + 0.175f, blockZ}, HouseColours::Wood, Arrival::Grow);
    sails.Put(HouseShape::Box, {0.14f, length, 0.08f}, {c.x, hubY - 0.175f - length, blockZ}, HouseColours::Wood,
        Arrival::Grow);
    for (float side : {-1.0f, 1.0f})
        sails.Put(HouseShape::Box, {length, 0.14f, 0.08f}, {c.x + side * (0.175f + 0.5f * length), hubY - 0.07f, blockZ},
            HouseColours::Wood, Arrival::Grow);
    // Each cloth is 0.3 shorter than its arm and ends at the tip, leaving the part next to the
    // block bare. Hence this one starts at 0.175 + 0.3 above the hub's axis, while the lower one
    // starts at the arm's own bottom.
    sails.Put(HouseShape::Box, {0.29f, length - 0.3f, 0.03f}, {c.x, hubY + 0.475f, armFront - 0.015f}, cloth, Arrival::Grow);
    sails.Put(HouseShape::Box, {0.29f, length - 0.3f, 0.03f}, {c.x, hubY - 0.175f - length, armFront - 0.015f}, cloth,
        Arrival::Grow);
    for (float side : {-1.0f, 1.0f})
        sails.Put(HouseShape::Box, {length - 0.3f, 0.29f, 0.03f},
            {c.x + side * (0.475f + 0.5f * (length - 0.3f)), hubY - 0.145f, armFront - 0.015f}, cloth, Arrival::Grow);
    // A radius of 0.1 plus half the block's depth puts the ball against the block's front.
    sails.Put(HouseShape::Sphere, glm::vec3(0.2f), {c.x, hubY - 0.1f, blockZ - 0.175f}, palette.Accent);
    groups.push_back(sails.Take());

    AddHutFenceAndGarden(groups, style, plan, draw);

    GroupMaker props(style.PropsName);
    const YardZone back = plan.BackZone();
    AddCart(props, {-1.2f, 0, back.MinZ + 0.4f}, HouseColours::Wood, 0xfff8e1);
    for (float x : {0.6f, 1.2f, 1.8f})
        props.Put(HouseShape::Sphere, {0.5f, 0.45f, 0.5f}, {x, 0, back.MinZ + 0.4f}, 0xfff8e1);
    const YardZone other = plan.SideZone(-plan.Side);
    // Turned about x, the disc stands on its rim with its flat sides to the front and back, so its
    // standing height is its 0.9 diameter.
    props.PutTurned(HouseShape::Cylinder, {0.9f, 0.2f, 0.9f}, {90, 0, 0}, 0.9f, {other.Centre().x, 0, other.MinZ + 0.5f},
        palette.Stone);
    AddTree(props, {other.Centre().x, 0, other.MinZ + 2.2f}, draw.Steps(2.4f, 3.0f, 0.2f), false, HouseColours::Leaf);
    groups.push_back(props.Take());
    return groups;
}

std::vector<StyledGroup> MakeLighthouse(const HouseStyle& style, const HousePalette& palette, HouseStyleDraw& draw)
{
    const float r = draw.Steps(style.MinWidth, style.MaxWidth, 0.1f);
    constexpr float Stripe = 0.55f;
    constexpr float Taper = 0.03f;
    const glm::vec3 c{0.0f, 0.0f, 0.6f};
    HousePlan plan = TowerPlan(palette, draw, c.z, r + 0.4f);
    // Even stripes are white and odd ones take the drawn colour.
    const std::uint32_t bands[2] = {0xffffff, draw.Chance(50) ? palette.Accent : palette.Roof};
    // These two give the radius and foot of stripe i for the stripes, the windows and the gallery
    // alike, so the parts can't drift apart. The tower has ten stripes, 0 to 9; with `r` 1.3 the
    // last has a radius of 1.03, and `bottom(10)` = 5.9 is the tower's top.
    auto radius = [&](int i) { return r - Taper * static_cast<float>(i); };
    auto bottom = [&](int i) { return 0.4f + Stripe * static_cast<float>(i); };
    std::vector<StyledGroup> groups;

    GroupMaker base("Rock base");
    base.Put(HouseShape::Cylinder, {2 * r + 0.8f, 0.4f, 2 * r + 0.8f}, c, palette.Stone);
    // The rocks take the diagonals, leaving the front free for the door and path. At r + 0.75
    // their nearest corners are about 0.41 beyond `r`, just outside the base's edge at r + 0.4.
    for (int d : {1, 3, 5, 7})
        base.Put(HouseShape::RoundedBox, {0.5f, 0.35f, 0.45f}, OnRing(c, d, r + 0.75f, 0.0f), 0x9e9e9e);
    AddPathAndLanterns(base, plan.SlabFront - 0.1f);
    groups.push_back(base.Take());

    GroupMaker lower("Lower tower");
    for (int i = 0; i < 6; ++i)
        lower.Put(HouseShape::Cylinder, {2 * radius(i), Stripe, 2 * radius(i)}, c + glm::vec3(0, bottom(i), 0),
            bands[i % 2]);
    groups.push_back(lower.Take());

    // Each window keeps within one stripe, so it never meets the wider stripe below.
    GroupMaker openings("Door and windows");
    AddDoor(openings, RoundFront(c, radius(0)), c.x, 0.4f, style.DoorWidth, 1.2f, palette.Trim, palette.Door);
    // Frame and sill together run from 0.01 to 0.49 above the stripe's foot, inside its 0.55. The
    // door's frame reaches 0.4 + 1.27 = 1.67, over stripes 0 to 2, so stripe 3, from 2.05, is the
    // first one free at the front.
    for (int i : {3, 5})
        AddWindow(openings, RoundFront(c, radius(i)), c.x, bottom(i) + 0.07f, 0.4f, 0.42f, palette.Trim);
    for (float side : {-1.0f, 1.0f})
        AddWindow(openings, RoundSide(c, radius(side < 0 ? 2 : 4), side), c.z, bottom(side < 0 ? 2 : 4) + 0.07f, 0.4f,
            0.42f, palette.Trim);
    groups.push_back(openings.Take());

    GroupMaker upper("Upper tower");
    // Counts on from the lower tower's six stripes, so the taper and the change of colours run on
    // unbroken.
    for (int i = 6; i < 10; ++i)
        upper.Put(HouseShape::Cylinder, {2 * radius(i), Stripe, 2 * radius(i)}, c + glm::vec3(0, bottom(i), 0),
            bands[i % 2]);
    for (int i : {7, 9})
        AddWindow(upper, RoundFront(c, radius(i)), c.x, bottom(i) + 0.07f, 0.4f, 0.42f, palette.Trim);
    groups.push_back(upper.Take());

    const float rt = radius(9);
    const float top = bottom(10);
    GroupMaker gallery("Gallery");
    gallery.Put(HouseShape::Cylinder, {2 * rt + 0.9f, 0.12f, 2 * rt + 0.9f}, c + glm::vec3(0, top, 0), palette.Roof);
    for (int d = 0; d < 8; ++d) {
        // The posts are 0.55 high on a deck 0.12 thick, so the balls rest on them at top + 0.67.
        gallery.Put(HouseShape::Box, {0.06f, 0.55f, 0.06f}, OnRing(c, d, rt + 0.38f, top + 0.12f), HouseColours::Iron);
        gallery.Put(HouseShape::Sphere, glm::vec3(0.1f), OnRing(c, d, rt + 0.38f, top + 0.67f), HouseColours::Iron);
    }
    groups.push_back(gallery.Take());

    // Radius of the ring of lamp posts, drawn in from the top stripe to leave a walkway on the
    // gallery.
    const float rl = rt - 0.2f;
    const float floor = top + 0.12f;
    GroupMaker lamp("Lighthouse lamp");
    lamp.Put(HouseShape::Cylinder, {2 * rl + 0.1f, 0.1f, 2 * rl + 0.1f}, c + glm::vec3(0, floor, 0), palette.Roof);
    for (int d = 0; d < 8; ++d)
        lamp.Put(HouseShape::Cylinder, {0.06f, 0.9f, 0.06f}, OnRing(c, d, rl, floor + 0.1f), HouseColours::Iron);
    // The light's radius is rl - 0.1, which clears the posts' inner sides by 0.07, and its 0.8
    // height fits under the roof plate that the 0.9 posts carry at floor + 1.0.
    lamp.Put(HouseShape::Sphere, {2 * rl - 0.2f, 0.8f, 2 * rl - 0.2f}, c + glm::vec3(0, floor + 0.1f, 0),
        HouseColours::Lamp, Arrival::Grow);
    lamp.Put(HouseShape::Cylinder, {2 * rl + 0.2f, 0.08f, 2 * rl + 0.2f}, c + glm::vec3(0, floor + 1.0f, 0), palette.Roof);
    lamp.Put(HouseShape::Cone, {2 * rl + 0.2f, 0.7f, 2 * rl + 0.2f}, c + glm::vec3(0, floor + 1.08f, 0), palette.Roof);
    lamp.Put(HouseShape::Sphere, glm::vec3(0.2f), c + glm::vec3(0, floor + 1.78f, 0), palette.Accent);
    groups.push_back(lamp.Take());

    AddHutFenceAndGarden(groups, style, plan, draw);

    GroupMaker props(style.PropsName);
    const YardZone back = plan.BackZone();
    AddBoat(props, {0.0f, 0, back.MinZ + 0.5f}, palette.Door, 0xffffff);
    const YardZone other = plan.SideZone(-plan.Side);
    for (int i = 0; i < 3; ++i)
        props.Put(HouseShape::Sphere, glm::vec3(0.4f), {other.Centre().x, 0, other.MinZ + 0.5f + 0.6f * static_cast<float>(i)},
            i % 2 == 0 ? palette.Accent : 0xffffff);
    props.Put(HouseShape::Cylinder, {0.5f, 0.7f, 0.5f}, {other.Centre().x, 0, other.MinZ + 2.6f}, HouseColours::Wood);
    props.Put(HouseShape::Cylinder, {0.6f, 0.15f, 0.6f}, {other.Centre().x, 0, other.MinZ + 3.4f}, 0xd7b98e);
    groups.push_back(props.Take());
    return groups;
}

std::vector<StyledGroup> MakeCastleTower(const HouseStyle& style, const HousePalette& palette, HouseStyleDraw& draw)
{
    HouseBody body;
    body.Width = draw.Steps(style.MinWidth, style.MaxWidth, 0.2f);
    // The tower must be square, because the battlements use one width for both directions.
    body.Depth = body.Width;
    body.CentreZ = 0.6f;
    HousePlan plan = TowerPlan(palette, draw, body.CentreZ, 0.5f * body.Width + 0.25f);
    plan.Firs = true;
    const float lowerHeight = draw.Steps(2.2f, 2.6f, 0.2f);
    const float upperHeight = draw.Steps(1.8f, 2.2f, 0.2f);
    const std::uint32_t stone = palette.Stone;
    const std::uint32_t dark = palette.Roof;
    constexpr std::uint32_t Slit = 0x263238;
    std::vector<StyledGroup> groups;

    GroupMaker base("Stone base");
    base.Put(HouseShape::RoundedBox, {body.Width + 0.5f, 0.3f, body.Depth + 0.5f}, {0, 0, body.CentreZ}, dark);
    AddPathAndLanterns(base, plan.SlabFront - 0.1f);
    groups.push_back(base.Take());

    GroupMaker walls("Tower walls");
    AddStoreyWalls(walls, body, 0.3f, lowerHeight, stone, dark);
    groups.push_back(walls.Take());

    GroupMaker gate("Gate and slits");
    AddDoor(gate, FrontFace(body), 0.0f, 0.3f, style.DoorWidth, 1.7f, dark, palette.Door);
    for (float x : {-1.0f, 1.0f})
        gate.Put(HouseShape::Box, {0.16f, 0.7f, 0.04f}, FrontFace(body).Point(x * 0.25f * body.Width, 1.2f, 0.02f), Slit);
    for (float side : {-1.0f, 1.0f})
        for (float z : {-0.5f, 0.5f}) {
            const WallFace face = SideFace(body, side);
            gate.Put(HouseShape::Box, face.Size(0.16f, 0.7f, 0.04f), face.Point(body.CentreZ + z, 1.2f, 0.02f), Slit);
        }
    groups.push_back(gate.Take());

    // Each level starts where the last ends, a 0.15 ledge between them. With heights of 2.4 and
    // 2.0 the upper part starts at 2.7, the walls end at 4.85 and the walk on top is at 5.0.
    const float upperBottom = 0.3f + lowerHeight;
    GroupMaker upper("Upper tower");
    upper.Put(HouseShape::RoundedBox, {body.Width + 0.1f, 0.15f, body.Depth + 0.1f}, {0, upperBottom, body.CentreZ}, dark);
    AddStoreyWalls(upper, body, upperBottom + 0.15f, upperHeight, stone, dark);
    AddWindow(upper, FrontFace(body), 0.0f, upperBottom + 0.8f, 0.6f, 0.8f, dark, palette.Door);
    groups.push_back(upper.Take());

    const float wallTop = upperBottom + 0.15f + upperHeight;
    const float w = body.Width + 0.4f;
    GroupMaker battlements("Battlements");
    battlements.Put(HouseShape::RoundedBox, {w, 0.15f, w}, {0, wallTop, body.CentreZ}, dark);
    const float walk = wallTop + 0.15f;
    // Four blocks run along the front and the back, the outer ones flush with the corners. With
    // `w` 4.4 they stand at x -2, -0.67, 0.67 and 2.
    for (float zSide : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i)
            battlements.Put(HouseShape::Box, {0.4f, 0.45f, 0.3f},
                {-0.5f * w + 0.2f + (w - 0.4f) * static_cast<float>(i) / 3.0f, walk, body.CentreZ + zSide * (0.5f * w - 0.15f)},
                stone);
    // The rows above already fill the corners, so each side needs only two blocks between them, a
    // sixth of `w` either way from the middle.
    for (float xSide : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            battlements.Put(HouseShape::Box, {0.3f, 0.45f, 0.4f}, {xSide * (0.5f * w - 0.15f), walk, body.CentreZ + z * w / 6.0f},
                stone);
    groups.push_back(battlements.Take());

    GroupMaker turret("Turret and flag");
    const glm::vec3 t{0.0f, walk, body.CentreZ};
    turret.Put(HouseShape::Cylinder, {1.4f, 1.1f, 1.4f}, t, stone);
    turret.Put(HouseShape::Cone, {1.7f, 1.1f, 1.7f}, t + glm::vec3(0, 1.1f, 0), palette.Accent);
    turret.Put(HouseShape::Cylinder, {0.12f, 0.7f, 0.12f}, t + glm::vec3(0, 2.2f, 0), HouseColours::Iron);
    // The flag is 0.6 wide, so a middle at 0.36 puts its edge at 0.06, the pole's radius. It hangs
    // from 2.5 to 2.85, below the pole's top at 2.9.
    turret.Put(HouseShape::Box, {0.6f, 0.35f, 0.03f}, t + glm::vec3(0.36f, 2.5f, 0), palette.Accent, Arrival::Grow);
    for (float x : {-0.25f, 0.25f})
        turret.Put(HouseShape::Box, {0.1f, 0.45f, 0.04f}, RoundFront(t, 0.7f).Point(x, walk + 0.35f, 0.02f), Slit);
    groups.push_back(turret.Take());

    GroupMaker curtain(style.FeatureName);
    const YardZone side = plan.SideZone(plan.Side);
    const glm::vec3 wallAt{side.Centre().x, 0, side.MinZ + 1.6f};
    curtain.Put(HouseShape::RoundedBox, {0.6f, 1.6f, 2.8f}, wallAt, stone);
    // The outer blocks are flush with the wall's ends, as 1.225 plus half of 0.35 is half its 2.8
    // length; 0.8167 is a third of the 2.45 between them.
    for (int i = 0; i < 4; ++i)
        curtain.Put(HouseShape::Box, {0.6f, 0.35f, 0.35f}, wallAt + glm::vec3(0, 1.6f, -1.225f + 0.8167f * static_cast<float>(i)),
            stone);
    // The wall ends at MinZ + 3.0, so the torch stands free, half a unit past it.
    const glm::vec3 torch{wallAt.x, 0, side.MinZ + 3.5f};
    curtain.Put(HouseShape::Cylinder, {0.08f, 1.2f, 0.08f}, torch, HouseColours::Wood);
    curtain.Put(HouseShape::Cone, {0.25f, 0.35f, 0.25f}, torch + glm::vec3(0, 1.2f, 0), 0xff7043, Arrival::Grow);
    groups.push_back(curtain.Take());
    groups.push_back(MakeFence(plan, draw));
    groups.push_back(MakeGarden(plan, draw));

    GroupMaker props(style.PropsName);
    const YardZone back = plan.BackZone();
    // The two lower cylinders are 0.52 apart and 0.5 wide, so they leave a gap of 0.02, and the
    // third rests across both at their height of 0.7.
    for (float x : {-0.26f, 0.26f})
        props.Put(HouseShape::Cylinder, {0.5f, 0.7f, 0.5f}, {x - 1.2f, 0, back.MinZ + 0.4f}, HouseColours::Wood);
    props.Put(HouseShape::Cylinder, {0.5f, 0.7f, 0.5f}, {-1.2f, 0.7f, back.MinZ + 0.4f}, HouseColours::Wood);
    AddCart(props, {1.2f, 0, back.MinZ + 0.4f}, HouseColours::Wood, 0xbcaaa4);
    const YardZone other = plan.SideZone(-plan.Side);
    const glm::vec3 well{other.Centre().x, 0, other.MinZ + 1.0f};
    props.Put(HouseShape::Cylinder, {1.0f, 0.6f, 1.0f}, well, stone);
    // The posts stand on the rim at 0.6 and are 1.1 high, so the roof rests on them at 1.7. Its
    // 1.0 length runs along z, the way the posts are spaced, and covers both.
    for (float z : {-0.38f, 0.38f})
        props.Put(HouseShape::Box, {0.1f, 1.1f, 0.1f}, well + glm::vec3(0, 0.6f, z), HouseColours::Wood);
    props.Put(HouseShape::Prism, {0.7f, 0.4f, 1.0f}, well + glm::vec3(0, 1.7f, 0), dark);
    groups.push_back(props.Take());
    return groups;
}
