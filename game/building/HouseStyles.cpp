/*
 * Holds the table of house styles and the functions that furnish their yards. HouseStyles hands
 * out the table; a row carries its size ranges, its allowed roofs and palettes, two part functions
 * and a Make function. Where a style has part functions, Feature works in the side zone on
 * plan.Side, and Props in the back yard and the opposite side zone, so the two stay apart. Shapes
 * are placed by their foot, so an upper piece goes at the summed heights of those below.
 */
#include "game/building/HouseStyles.h"

#include <algorithm>
#include <array>

// The styles as data: proportions, roofs, porch, palettes, and the two groups each style fills with its own
// things (a well, a silo, a garage...). Each part keeps to the yard zone it is given.

namespace {

// --- the cottage

void Well(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    // The strip is at least 6.1 deep, so well, bench and bed can sit at fixed distances from its
    // front edge without a check; the bed, the farthest, ends at 4.45.
    const YardZone zone = plan.SideZone(plan.Side);
    const glm::vec3 well{zone.Centre().x, 0, zone.MinZ + 0.8f};
    group.Put(HouseShape::Cylinder, {1.0f, 0.6f, 1.0f}, well, plan.Palette.Stone);
    // The posts stand on the 0.6 rim and are 1.1 tall, which puts the roof at 1.7; a change to one
    // height has to carry through to the pieces above.
    for (float z : {-0.38f, 0.38f})
        group.Put(HouseShape::Box, {0.1f, 1.1f, 0.1f}, well + glm::vec3(0, 0.6f, z), HouseColours::Wood);
    group.Put(HouseShape::Prism, {0.7f, 0.4f, 1.0f}, well + glm::vec3(0, 1.7f, 0), plan.Palette.Roof);
    group.Put(HouseShape::Cylinder, {0.22f, 0.22f, 0.22f}, well + glm::vec3(0.22f, 0.6f, 0), HouseColours::Wood);
    AddBench(group, {zone.Centre().x, 0, zone.MinZ + 2.3f}, plan.Palette.Door);
    AddBed(group, {zone.Centre().x, 0, zone.MinZ + 3.8f}, 0.9f, 1.3f, 3, draw.Int(0, 4));
}

void VegetablePatch(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    const YardZone back = plan.BackZone();
    AddBed(group, {0, 0, back.MinZ + 0.35f}, 4.0f, 0.5f, 4, 0);
    // The second bed ends 1.25 behind the zone's front, so it needs this depth; the default
    // BackFree of 3.0 leaves 1.6 and both beds fit.
    if (back.Depth() >= 1.4f)
        AddBed(group, {0, 0, back.MinZ + 1.0f}, 4.0f, 0.5f, 4, 3);
    const YardZone side = plan.SideZone(-plan.Side);
    AddTree(group, {side.Centre().x, 0, side.MinZ + 1.2f}, draw.Steps(2.4f, 3.0f, 0.2f), false, HouseColours::Leaf);
    const glm::vec3 post{side.Centre().x, 0, side.MinZ + 3.2f};
    group.Put(HouseShape::Cylinder, {0.08f, 1.3f, 0.08f}, post, HouseColours::Wood);
    group.Put(HouseShape::Box, {0.35f, 0.35f, 0.35f}, post + glm::vec3(0, 1.3f, 0), plan.Palette.Wall);
    group.Put(HouseShape::Prism, {0.45f, 0.2f, 0.4f}, post + glm::vec3(0, 1.65f, 0), plan.Palette.Roof);
}

// --- the townhouse

void Garage(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    (void)draw;
    const YardZone zone = plan.SideZone(plan.Side);
    const glm::vec3 at{zone.Centre().x, 0, zone.MinZ + 1.5f};
    group.Put(HouseShape::Box, {1.6f, 0.1f, 2.6f}, at, plan.Palette.Stone);
    for (float x : {-0.725f, 0.725f})
        group.Put(HouseShape::RoundedBox, {0.15f, 1.4f, 2.6f}, at + glm::vec3(x, 0.1f, 0), plan.Palette.Wall);
    // Only the back is closed, so the garage opens toward the road. The back wall's 1.3 fits
    // exactly between the side walls, whose inner faces lie 0.65 either side of the middle.
    group.Put(HouseShape::RoundedBox, {1.3f, 1.4f, 0.15f}, at + glm::vec3(0, 0.1f, 1.225f), plan.Palette.Wall);
    group.Put(HouseShape::Box, {1.8f, 0.12f, 2.8f}, at + glm::vec3(0, 1.5f, 0), plan.Palette.Roof);
    // A quarter turn about z lays the wheel's axis along x. The separate 0.34 matches the wheel's
    // height once turned, its diameter; on the 0.1 slab the wheels thus end at 0.44, where the
    // body starts.
    for (float x : {-0.45f, 0.45f})
        for (float z : {-0.6f, 0.6f})
            group.PutTurned(HouseShape::Cylinder, {0.34f, 0.12f, 0.34f}, {0, 0, 90}, 0.34f, at + glm::vec3(x, 0.1f, z),
                HouseColours::Iron);
    group.Put(HouseShape::RoundedBox, {1.0f, 0.35f, 1.7f}, at + glm::vec3(0, 0.44f, 0), plan.Palette.Accent);
    group.Put(HouseShape::RoundedBox, {0.8f, 0.3f, 0.9f}, at + glm::vec3(0, 0.79f, 0.1f), HouseColours::Glass);
}

void Bins(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    const YardZone back = plan.BackZone();
    for (float x : {-1.8f, -1.2f}) {
        group.Put(HouseShape::RoundedBox, {0.5f, 0.7f, 0.5f}, {x, 0, back.MinZ + 0.4f}, 0x607d8b);
        group.Put(HouseShape::Box, {0.55f, 0.06f, 0.55f}, {x, 0.7f, back.MinZ + 0.4f}, 0x37474f);
    }
    AddBench(group, {1.0f, 0, back.MinZ + 0.4f}, plan.Palette.Door);
    const YardZone side = plan.SideZone(-plan.Side);
    const glm::vec3 lamp{side.Centre().x, 0, side.MinZ + 0.5f};
    group.Put(HouseShape::Cylinder, {0.08f, 1.8f, 0.08f}, lamp, HouseColours::Iron);
    group.Put(HouseShape::Sphere, glm::vec3(0.3f), lamp + glm::vec3(0, 1.8f, 0), HouseColours::Lamp, Arrival::Grow);
    AddTree(group, {side.Centre().x, 0, side.MinZ + 2.4f}, draw.Steps(2.4f, 3.0f, 0.2f), false, HouseColours::DarkLeaf);
}

// --- the farm

void Silo(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    const YardZone zone = plan.SideZone(plan.Side);
    const glm::vec3 at{zone.Centre().x, 0, zone.MinZ + 1.0f};
    const int rings = draw.Int(2, 4);
    group.Put(HouseShape::Cylinder, {1.5f, 0.3f, 1.5f}, at, plan.Palette.Stone);
    for (int i = 0; i < rings; ++i)
        group.Put(HouseShape::Cylinder, {1.3f, 1.0f, 1.3f}, at + glm::vec3(0, 0.3f + static_cast<float>(i), 0),
            i % 2 == 0 ? 0xcfd8dc : 0xb0bec5);
    // Rings are 1.0 tall on a 0.3 base: three rings give a top of 3.3, so the dome starts there
    // and the cone at 4.2.
    const float top = 0.3f + static_cast<float>(rings);
    group.Put(HouseShape::Sphere, {1.3f, 0.9f, 1.3f}, at + glm::vec3(0, top, 0), plan.Palette.Roof);
    group.Put(HouseShape::Cone, {0.3f, 0.3f, 0.3f}, at + glm::vec3(0, top + 0.9f, 0), HouseColours::Iron);
    // The rails run from the base to the upper edge of the last ring, on the road side. At 0.69
    // from the axis, and 0.03 thick each way, they clear the shell's 0.65 radius by 0.01.
    for (float x : {-0.15f, 0.15f})
        group.Put(HouseShape::Cylinder, {0.06f, top - 0.3f, 0.06f}, at + glm::vec3(x, 0.3f, -0.69f), HouseColours::Iron);
    const glm::vec3 trough{at.x, 0, zone.MinZ + 2.6f};
    group.Put(HouseShape::Box, {0.5f, 0.4f, 1.2f}, trough, HouseColours::Wood);
    group.Put(HouseShape::Box, {0.36f, 0.02f, 1.0f}, trough + glm::vec3(0, 0.4f, 0), HouseColours::Water);
}

void HayBales(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    (void)draw;
    const YardZone side = plan.SideZone(-plan.Side);
    const float x = side.Centre().x;
    const float z = side.MinZ + 0.6f;
    for (float dz : {0.0f, 0.85f})
        group.PutTurned(HouseShape::Cylinder, {0.8f, 0.7f, 0.8f}, {0, 0, 90}, 0.8f, {x, 0, z + dz}, 0xe8c547);
    // This bale rests squarely on the front one: same z, raised by one diameter.
    group.PutTurned(HouseShape::Cylinder, {0.8f, 0.7f, 0.8f}, {0, 0, 90}, 0.8f, {x, 0.8f, z}, 0xe0b43a);
    for (float dz : {2.2f, 3.0f}) {
        group.Put(HouseShape::Sphere, {0.3f, 0.28f, 0.36f}, {x, 0, side.MinZ + dz}, 0xffffff);
        group.Put(HouseShape::Sphere, {0.16f, 0.16f, 0.16f}, {x, 0.28f, side.MinZ + dz - 0.1f}, 0xe53935);
    }
    const YardZone back = plan.BackZone();
    // Half the cart's 0.7 depth is 0.35, so at 0.4 it stays 0.05 behind the line where the back
    // yard begins.
    const glm::vec3 cart{0.0f, 0, back.MinZ + 0.4f};
    for (float wx : {-0.35f, 0.35f})
        group.PutTurned(HouseShape::Cylinder, {0.5f, 0.08f, 0.5f}, {0, 0, 90}, 0.5f, cart + glm::vec3(wx, 0, 0),
            HouseColours::Soil);
    group.Put(HouseShape::Box, {1.0f, 0.3f, 0.7f}, cart + glm::vec3(0, 0.5f, 0), HouseColours::Wood);
    group.Put(HouseShape::Sphere, {0.45f, 0.35f, 0.45f}, cart + glm::vec3(0, 0.8f, 0), 0xd7ccc8);
}

// --- the mountain chalet

void Woodshed(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    (void)draw;
    const YardZone zone = plan.SideZone(plan.Side);
    const glm::vec3 at{zone.Centre().x, 0, zone.MinZ + 1.2f};
    for (float x : {-0.64f, 0.64f})
        for (float z : {-0.64f, 0.64f})
            group.Put(HouseShape::Box, {0.12f, 1.6f, 0.12f}, at + glm::vec3(x, 0, z), HouseColours::Trunk);
    // Posts end at 1.6 and the beams add 0.12, so the roof rests at 1.72. The beams' 1.42 just
    // covers the posts, whose outer faces are 1.4 apart.
    for (float x : {-0.64f, 0.64f})
        group.Put(HouseShape::Box, {0.14f, 0.12f, 1.42f}, at + glm::vec3(x, 1.6f, 0), HouseColours::Trunk);
    group.PutTurned(HouseShape::Wedge, {1.6f, 0.3f, 1.6f}, {0, 90, 0}, 0.3f, at + glm::vec3(0, 1.72f, 0), plan.Palette.Roof);
    // Logs in a pile of three, two and one, each row on the one below.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i) {
            // A row shifts by half the 0.35 spacing, so its logs lie over the gaps below: the
            // first at -0.35, 0 and 0.35, the second at -0.175 and 0.175, the third at 0. The rise
            // of 0.24 is less than the 0.3 diameter because the logs sink into the gaps; centres
            // in neighbouring rows are then about 0.297 apart, nearly touching.
            const float z = -0.35f + 0.175f * static_cast<float>(row) + 0.35f * static_cast<float>(i);
            group.PutTurned(HouseShape::Cylinder, {0.3f, 1.0f, 0.3f}, {0, 0, 90}, 0.3f,
                at + glm::vec3(0, 0.24f * static_cast<float>(row), z), HouseColours::Wood);
        }
    group.Put(HouseShape::Cylinder, {0.45f, 0.4f, 0.45f}, {at.x, 0, zone.MinZ + 2.6f}, HouseColours::Trunk);
}

void FirsAndSledge(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    const YardZone back = plan.BackZone();
    // A fir's crown is half as wide as the tree is tall, so twice the depth, less a margin, caps
    // the height. With a depth of 1.2 the cap is 2.2.
    const float height = std::min(draw.Steps(2.4f, 3.0f, 0.2f), 2.0f * (back.Depth() - 0.1f));
    // The trunk moves back with the crown's radius: a fir 2.2 tall stands 0.6 behind the front
    // edge, and its crown spans 0.05 to 1.15.
    for (float x : {-1.9f, 0.0f, 1.9f})
        AddTree(group, {x, 0, back.MinZ + 0.25f * height + 0.05f}, height, true, HouseColours::DarkLeaf);
    const YardZone side = plan.SideZone(-plan.Side);
    const glm::vec3 sledge{side.Centre().x, 0, side.MinZ + 0.8f};
    for (float x : {-0.2f, 0.2f})
        group.Put(HouseShape::Box, {0.08f, 0.12f, 1.0f}, sledge + glm::vec3(x, 0, 0), HouseColours::Iron);
    group.Put(HouseShape::RoundedBox, {0.5f, 0.08f, 0.9f}, sledge + glm::vec3(0, 0.12f, 0), plan.Palette.Accent);
    for (float x : {-0.2f, 0.2f})
        group.Put(HouseShape::RoundedBox, {0.12f, 0.04f, 1.6f}, {side.Centre().x + x, 0, side.MinZ + 2.6f},
            plan.Palette.Door);
}

// --- the beach house

void SunDeck(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    (void)draw;
    const YardZone zone = plan.SideZone(plan.Side);
    const glm::vec3 at{zone.Centre().x, 0, zone.MinZ + 1.7f};
    group.Put(HouseShape::RoundedBox, {1.5f, 0.15f, 3.0f}, at, HouseColours::Wood);
    group.Put(HouseShape::Cylinder, {0.06f, 1.8f, 0.06f}, at + glm::vec3(0, 0.15f, 0), 0xffffff);
    group.Put(HouseShape::Cone, {1.4f, 0.35f, 1.4f}, at + glm::vec3(0, 1.95f, 0), plan.Palette.Accent, Arrival::Grow);
    // The seats leave the middle 0.8 of the deck free for the pole. A backrest ends flush with the
    // outer end of its seat: 0.9 + 0.5 and 0.9 + 0.45 + 0.05 both give 1.4.
    for (float z : {-0.9f, 0.9f}) {
        group.Put(HouseShape::RoundedBox, {0.55f, 0.2f, 1.0f}, at + glm::vec3(-0.3f, 0.15f, z), plan.Palette.Door);
        group.Put(HouseShape::RoundedBox, {0.55f, 0.3f, 0.1f}, at + glm::vec3(-0.3f, 0.35f, z + (z < 0 ? -0.45f : 0.45f)),
            plan.Palette.Door);
    }
    group.Put(HouseShape::Sphere, glm::vec3(0.3f), at + glm::vec3(0.45f, 0.15f, 0.5f), 0xff7043);
}

void BoatAndBoards(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    const YardZone back = plan.BackZone();
    AddBoat(group, {0.0f, 0, back.MinZ + 0.5f}, 0xffffff, plan.Palette.Accent);
    const YardZone side = plan.SideZone(-plan.Side);
    for (float x : {-0.35f, 0.35f})
        group.Put(HouseShape::RoundedBox, {0.5f, 0.06f, 1.8f}, {side.Centre().x + x, 0, side.MinZ + 1.2f},
            x < 0 ? plan.Palette.Accent : plan.Palette.Door);
    const glm::vec3 palm{side.Centre().x, 0, side.MinZ + 3.4f};
    // Drawn once and used twice, so the crown sits on the trunk's end whatever its length.
    const float trunk = draw.Steps(2.0f, 2.6f, 0.2f);
    group.Put(HouseShape::Cylinder, {0.22f, trunk, 0.22f}, palm, HouseColours::Trunk, Arrival::Grow);
    group.Put(HouseShape::Sphere, {1.4f, 0.5f, 1.4f}, palm + glm::vec3(0, trunk, 0), HouseColours::Leaf, Arrival::Grow);
}

// --- the shop

void MarketStall(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    (void)draw;
    const YardZone zone = plan.SideZone(plan.Side);
    const glm::vec3 at{zone.Centre().x, 0, zone.MinZ + 1.0f};
    group.Put(HouseShape::RoundedBox, {0.7f, 0.75f, 1.3f}, at, HouseColours::Wood);
    constexpr std::uint32_t Fruit[] = {0xef5350, 0xffb74d, 0x9ccc65};
    // The loop's 3 must match the entries in Fruit, which i indexes. Basket centres fall at -0.4,
    // 0 and 0.4 along the counter, inside its half length of 0.65.
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 basket = at + glm::vec3(0, 0.75f, -0.4f + 0.4f * static_cast<float>(i));
        group.Put(HouseShape::Cylinder, {0.32f, 0.14f, 0.32f}, basket, 0xd7b98e);
        group.Put(HouseShape::Sphere, glm::vec3(0.26f), basket + glm::vec3(0, 0.14f, 0), Fruit[i], Arrival::Grow);
    }
    const glm::vec3 sign{at.x, 0, zone.MinZ + 2.4f};
    group.Put(HouseShape::Cylinder, {0.12f, 1.3f, 0.12f}, sign, HouseColours::Wood);
    group.Put(HouseShape::Box, {0.06f, 0.5f, 0.8f}, sign + glm::vec3(0, 1.3f, 0), plan.Palette.Accent);
}

void DeliveryCart(GroupMaker& group, const HousePlan& plan, HouseStyleDraw& draw)
{
    (void)draw;
    const YardZone back = plan.BackZone();
    const glm::vec3 cart{-1.2f, 0, back.MinZ + 0.4f};
    for (float wx : {-0.35f, 0.35f})
        group.PutTurned(HouseShape::Cylinder, {0.5f, 0.08f, 0.5f}, {0, 0, 90}, 0.5f, cart + glm::vec3(wx, 0, 0),
            HouseColours::Iron);
    group.Put(HouseShape::Box, {1.0f, 0.3f, 0.7f}, cart + glm::vec3(0, 0.5f, 0), plan.Palette.Door);
    group.Put(HouseShape::Box, {0.4f, 0.3f, 0.4f}, cart + glm::vec3(0, 0.8f, 0), HouseColours::Wood);
    const glm::vec3 crates{1.2f, 0, back.MinZ + 0.4f};
    // Two crates with 0.02 between them carry the third, which is centred over the gap at their
    // height of 0.4.
    for (float x : {-0.26f, 0.26f})
        group.Put(HouseShape::Box, {0.5f, 0.4f, 0.5f}, crates + glm::vec3(x, 0, 0), HouseColours::Wood);
    group.Put(HouseShape::Box, {0.5f, 0.4f, 0.5f}, crates + glm::vec3(0, 0.4f, 0), 0xbcaaa4);
    const YardZone side = plan.SideZone(-plan.Side);
    const glm::vec3 lamp{side.Centre().x, 0, side.MinZ + 0.5f};
    group.Put(HouseShape::Cylinder, {0.08f, 1.8f, 0.08f}, lamp, HouseColours::Iron);
    group.Put(HouseShape::Sphere, glm::vec3(0.3f), lamp + glm::vec3(0, 1.8f, 0), HouseColours::Lamp, Arrival::Grow);
}

// The table's spans point into these arrays without copying them, so they must live as long as the
// table; at namespace scope they do.
constexpr std::array<HouseRoof, 2> Gables{HouseRoof::GableAlongX, HouseRoof::GableAlongZ};
constexpr std::array<HouseRoof, 3> CityRoofs{HouseRoof::Mansard, HouseRoof::Flat, HouseRoof::GableAlongX};
constexpr std::array<HouseRoof, 1> FrontGable{HouseRoof::GableAlongZ};
constexpr std::array<HouseRoof, 2> BeachRoofs{HouseRoof::Flat, HouseRoof::GableAlongX};
constexpr std::array<HouseRoof, 0> NoRoofs{};

// These are positions in HousePalettes(), so that list needs at least ten entries, and reordering
// it changes the colours behind these lists too.
constexpr std::array<int, 10> AnyPalette{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::array<int, 4> FarmPalettes{1, 3, 4, 6};
constexpr std::array<int, 4> MountainPalettes{1, 2, 4, 6};
constexpr std::array<int, 5> SeasidePalettes{0, 3, 4, 5, 9};
constexpr std::array<int, 4> StonePalettes{1, 4, 7, 8};

// The values follow the order of HouseStyle's fields, and neighbours such as the flags Stilts and
// Firs can be swapped without an error. The last three rows leave Feature and Props null, so
// nothing may call them for a tower, and their storeys and roofs are empty as well. A new row
// needs the array's size raised; a size larger than the rows would leave blank styles with a null
// Make at the end.
const std::array<HouseStyle, 9> Styles{{
    {"Cottage", 3.6f, 4.4f, 3.0f, 3.6f, 1, 2, Gables, HousePorch::Veranda, false, false, 0.9f, AnyPalette, "Well and bench",
        Well, "Vegetable patch", VegetablePatch, MakeBoxHouse},
    {"Townhouse", 3.6f, 4.2f, 3.2f, 3.8f, 2, 2, CityRoofs, HousePorch::Veranda, false, false, 0.9f, AnyPalette, "Garage and car",
        Garage, "Bins and bench", Bins, MakeBoxHouse},
    {"Farm", 4.0f, 4.4f, 3.2f, 3.8f, 1, 2, Gables, HousePorch::Veranda, false, false, 1.2f, FarmPalettes, "Silo", Silo,
        "Hay bales and hens", HayBales, MakeBoxHouse},
    {"Chalet", 3.8f, 4.4f, 3.2f, 3.6f, 2, 2, FrontGable, HousePorch::Veranda, false, true, 0.9f, MountainPalettes,
        "Woodshed", Woodshed, "Firs and sledge", FirsAndSledge, MakeBoxHouse},
    {"Beach House", 3.6f, 4.2f, 3.0f, 3.4f, 1, 1, BeachRoofs, HousePorch::Deck, true, false, 0.9f, SeasidePalettes,
        "Sun deck", SunDeck, "Boat and surfboards", BoatAndBoards, MakeBoxHouse},
    {"Corner Shop", 3.8f, 4.4f, 3.0f, 3.4f, 2, 2, CityRoofs, HousePorch::Awning, false, false, 0.9f, AnyPalette,
        "Market stall", MarketStall, "Delivery cart", DeliveryCart, MakeBoxHouse},
    {"Windmill", 1.5f, 1.8f, 0.0f, 0.0f, 0, 0, NoRoofs, HousePorch::Veranda, false, false, 0.8f, FarmPalettes, "Miller's hut",
        nullptr, "Flour sacks", nullptr, MakeWindmill},
    {"Lighthouse", 1.1f, 1.3f, 0.0f, 0.0f, 0, 0, NoRoofs, HousePorch::Veranda, false, false, 0.7f, SeasidePalettes,
        "Keeper's hut", nullptr, "Boat and buoys", nullptr, MakeLighthouse},
    {"Castle Tower", 3.0f, 3.6f, 3.0f, 3.6f, 0, 0, NoRoofs, HousePorch::Veranda, false, true, 1.0f, StonePalettes,
        "Curtain wall", nullptr, "Barrels and well", nullptr, MakeCastleTower},
}};

} // namespace

std::span<const HouseStyle> HouseStyles()
{
    // The view stays valid for the whole run, because the table is a constant at namespace scope.
    return Styles;
}
