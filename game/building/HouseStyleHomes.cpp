#include "game/building/HouseStyles.h"

#include <algorithm>
#include <string>

// The box-bodied houses: a base, a storey or two of walls with a door and windows, a roof, a porch, a chimney,
// and the yard. Every part stands on the one below it or on a wall's face, so nothing floats or passes into
// another part; the sizes come from the style's ranges in whole steps.

namespace {

constexpr float Margin = 0.25f; // how far the base reaches past the walls
constexpr int HipStream = 7;    // the draw that hips a roof, apart from the house's other choices

struct BoxPlan : HousePlan {
    int Storeys = 1;
    float StoreyHeight = 2.4f;
    HouseRoof Roof = HouseRoof::GableAlongX;
    float RoofHeight = 1.4f;
    float Overhang = 0.3f;
    float WindowWidth = 0.8f;
    bool Shutters = false;
    float ChimneyX = 0.0f;   ///< the chimney's middle in x
    float ChimneyZ = 0.0f;   ///< the chimney's middle in z
    float ChimneyFoot = 0.0f; ///< the height the chimney stands on
    bool ChimneyBreast = false; ///< a broad breast against a gable's end carries its stack
    float RoofTop = 0.0f;    ///< the highest point of the roof's own parts
    float WallTop() const { return Floor + static_cast<float>(Storeys) * StoreyHeight; }
};

void AddBase(GroupMaker& group, const BoxPlan& plan, bool stilts)
{
    const HouseBody& body = plan.Body;
    const float slabDepth = body.Back() + Margin - plan.SlabFront;
    const float slabZ = 0.5f * (body.Back() + Margin + plan.SlabFront);
    if (!stilts) {
        group.Put(HouseShape::RoundedBox, {body.Width + 2 * Margin, plan.Floor, slabDepth}, {0, 0, slabZ},
            plan.Palette.Stone);
        AddPathAndLanterns(group, plan.SlabFront - 0.1f);
        return;
    }
    // Piles under the corners and the middle, a deck on them, and stairs down to the sand.
    const float pile = plan.Floor - 0.2f;
    for (float x : {-0.5f * body.Width, 0.5f * body.Width})
        for (float z : {plan.SlabFront + 0.3f, slabZ, body.Back()})
            group.Put(HouseShape::Cylinder, {0.26f, pile, 0.26f}, {x, 0, z}, HouseColours::Wood);
    group.Put(HouseShape::RoundedBox, {body.Width + 2 * Margin, 0.2f, slabDepth}, {0, pile, slabZ}, plan.Palette.Trim);
    for (int i = 0; i < 3; ++i)
        group.Put(HouseShape::Box, {1.0f, plan.Floor * static_cast<float>(i + 1) / 3.0f, 0.35f},
            {0, 0, plan.SlabFront - 0.35f * static_cast<float>(3 - i) + 0.175f}, HouseColours::Wood);
    AddPathAndLanterns(group, plan.SlabFront - 1.15f);
}

// A window at the back, on the side away from a chimney there, where the group has room for it: the turning
// camera sees the back too.
void AddBackWindow(GroupMaker& group, const BoxPlan& plan, float bottom)
{
    if (group.Count() + 3 > 20)
        return;
    AddWindow(group, BackFace(plan.Body), plan.Side * (0.15f + 0.25f * plan.Body.Width), bottom, plan.WindowWidth, 0.9f,
        plan.Palette.Trim);
}

void AddGroundOpenings(GroupMaker& group, const BoxPlan& plan, const HouseStyle& style)
{
    const HouseBody& body = plan.Body;
    const WallFace front = FrontFace(body);
    // A wide door (a barn's) keeps its windows narrow and further out, without shutters.
    const bool wide = style.DoorWidth > 1.0f;
    const std::uint32_t shutters = plan.Shutters && !wide ? plan.Palette.Door : 0;
    AddDoor(group, front, 0.0f, plan.Floor, style.DoorWidth, 1.6f, plan.Palette.Trim, plan.Palette.Door);
    const float at = (wide ? 0.25f : 0.15f) + 0.25f * body.Width;
    const bool shop = style.Porch == HousePorch::Awning;
    const float width = shop ? 0.5f * body.Width - 1.0f : wide ? std::min(plan.WindowWidth, 0.7f) : plan.WindowWidth;
    for (float side : {-1.0f, 1.0f})
        AddWindow(group, front, side * at, plan.Floor + (shop ? 0.45f : 0.8f), width, shop ? 1.2f : 0.9f,
            plan.Palette.Trim, shop ? 0 : shutters);
    // The side windows keep to the front half, clear of a chimney on that side.
    for (float side : {-1.0f, 1.0f})
        AddWindow(group, SideFace(body, side), body.CentreZ - 0.4f, plan.Floor + 0.8f, 0.7f, 0.9f, plan.Palette.Trim);
    AddBackWindow(group, plan, plan.Floor + 0.8f);
}

void AddUpperFloor(GroupMaker& group, const BoxPlan& plan)
{
    const HouseBody& body = plan.Body;
    const float bottom = plan.Floor + plan.StoreyHeight;
    group.Put(HouseShape::RoundedBox, {body.Width + 0.1f, 0.15f, body.Depth + 0.1f}, {0, bottom, body.CentreZ},
        plan.Palette.Trim);
    AddStoreyWalls(group, body, bottom + 0.15f, plan.StoreyHeight - 0.15f, plan.Palette.Wall, plan.Palette.Trim);
    const float at = 0.15f + 0.25f * body.Width;
    const std::uint32_t shutters = plan.Shutters ? plan.Palette.Door : 0;
    for (float side : {-1.0f, 1.0f})
        AddWindow(group, FrontFace(body), side * at, bottom + 0.75f, plan.WindowWidth, 1.0f, plan.Palette.Trim,
            shutters);
    AddBackWindow(group, plan, bottom + 0.75f);
}

// A round window on a gable's end: a frame disc and its pane, facing along `axis`.
void AddGableWindow(GroupMaker& group, const WallFace& end, float bottom, const HousePalette& palette)
{
    const glm::vec3 turn = end.Axis == 'z' ? glm::vec3(90, 0, 0) : glm::vec3(0, 0, 90);
    const glm::vec3 frame = end.Axis == 'z' ? glm::vec3(0.7f, 0.06f, 0.7f) : glm::vec3(0.7f, 0.06f, 0.7f);
    group.PutTurned(HouseShape::Cylinder, frame, turn, 0.7f, end.Point(0, bottom, 0.03f), palette.Trim);
    group.PutTurned(HouseShape::Cylinder, {0.5f, 0.03f, 0.5f}, turn, 0.5f, end.Point(0, bottom + 0.1f, 0.075f),
        HouseColours::Glass);
}

void AddRoof(GroupMaker& group, BoxPlan& plan)
{
    const HouseBody& body = plan.Body;
    const HousePalette& palette = plan.Palette;
    const float top = plan.WallTop();
    const float e = plan.Overhang;
    const float h = plan.RoofHeight;
    switch (plan.Roof) {
    case HouseRoof::GableAlongZ:
        // The gable faces the road; the roof is flush with the ends so a chimney can stand behind it.
        group.Put(HouseShape::Prism, {body.Width + 2 * e, h, body.Depth}, {0, top, body.CentreZ}, palette.Roof);
        group.Put(HouseShape::Box, {0.16f, 0.1f, body.Depth}, {0, top + h, body.CentreZ}, palette.Door);
        for (const WallFace& end : {WallFace{'z', -1, body.Front()}, WallFace{'z', 1, body.Back()}})
            AddGableWindow(group, end, top + 0.15f, palette);
        plan.RoofTop = top + h + 0.1f;
        break;
    case HouseRoof::GableAlongX:
        group.PutTurned(HouseShape::Prism, {body.Depth + 2 * e, h, body.Width}, {0, 90, 0}, h, {0, top, body.CentreZ},
            palette.Roof);
        group.Put(HouseShape::Box, {body.Width, 0.1f, 0.16f}, {0, top + h, body.CentreZ}, palette.Door);
        for (float side : {-1.0f, 1.0f})
            AddGableWindow(group, WallFace{'x', side, side * body.Right()}, top + 0.15f, palette);
        plan.RoofTop = top + h + 0.1f;
        break;
    case HouseRoof::Hip: {
        // Four slopes of one pitch over the overhang on every side, and a cap along the ridge, a knob on a point.
        group.Put(HouseShape::Hip, {body.Width + 2 * e, h, body.Depth + 2 * e}, {0, top, body.CentreZ}, palette.Roof);
        const float ridge = body.Width - body.Depth;
        if (ridge > 0.05f)
            group.Put(HouseShape::Box, {ridge, 0.1f, 0.16f}, {0, top + h - 0.05f, body.CentreZ}, palette.Door);
        else if (ridge < -0.05f)
            group.Put(HouseShape::Box, {0.16f, 0.1f, -ridge}, {0, top + h - 0.05f, body.CentreZ}, palette.Door);
        else
            group.Put(HouseShape::Sphere, glm::vec3(0.22f), {0, top + h - 0.11f, body.CentreZ}, palette.Door);
        // A dormer on the front wall rises through the front slope, its window over the eaves.
        const float dormerFront = body.Front() + 0.1f;
        group.Put(HouseShape::RoundedBox, {1.0f, 0.9f, 0.9f}, {0, top, dormerFront + 0.45f}, palette.Wall);
        group.Put(HouseShape::Prism, {1.2f, 0.45f, 0.95f}, {0, top + 0.9f, dormerFront + 0.45f}, palette.Roof);
        AddWindow(group, WallFace{'z', -1, dormerFront}, 0.0f, top + 0.38f, 0.55f, 0.42f, palette.Trim);
        plan.RoofTop = top + h + 0.05f;
        break;
    }
    case HouseRoof::Flat: {
        const float w = body.Width + 0.3f;
        const float d = body.Depth + 0.3f;
        group.Put(HouseShape::RoundedBox, {w, 0.2f, d}, {0, top, body.CentreZ}, palette.Trim);
        const float up = top + 0.2f;
        for (float side : {-1.0f, 1.0f}) {
            group.Put(HouseShape::Box, {w, 0.3f, 0.12f}, {0, up, body.CentreZ + side * (0.5f * d - 0.06f)}, palette.Roof);
            group.Put(HouseShape::Box, {0.12f, 0.3f, d - 0.24f}, {side * (0.5f * w - 0.06f), up, body.CentreZ},
                palette.Roof);
        }
        group.Put(HouseShape::Box, {1.0f, 0.8f, 1.0f}, {-0.6f, up, body.CentreZ + 0.3f}, palette.Wall);
        group.Put(HouseShape::Box, {1.2f, 0.1f, 1.2f}, {-0.6f, up + 0.8f, body.CentreZ + 0.3f}, palette.Roof);
        group.Put(HouseShape::Cylinder, {0.7f, 0.6f, 0.7f}, {0.9f, up, body.CentreZ + 0.3f}, HouseColours::Pebble);
        plan.RoofTop = up + 0.9f;
        break;
    }
    case HouseRoof::Mansard: {
        group.Put(HouseShape::RoundedBox, {body.Width + 0.3f, 0.15f, body.Depth + 0.3f}, {0, top, body.CentreZ},
            palette.Trim);
        const float attic = top + 0.15f;
        group.Put(HouseShape::RoundedBox, {body.Width - 0.2f, 0.9f, body.Depth - 0.2f}, {0, attic, body.CentreZ},
            palette.Roof);
        group.Put(HouseShape::Prism, {body.Width - 0.2f, 0.5f, body.Depth - 0.2f}, {0, attic + 0.9f, body.CentreZ},
            palette.Roof);
        const WallFace face{'z', -1, body.Front() + 0.1f};
        for (float side : {-1.0f, 1.0f})
            AddWindow(group, face, side * (0.15f + 0.2f * body.Width), attic + 0.15f, 0.6f, 0.6f, palette.Trim);
        plan.RoofTop = attic + 1.4f;
        break;
    }
    }
}

void AddChimney(GroupMaker& group, const BoxPlan& plan)
{
    glm::vec3 foot{plan.ChimneyX, plan.ChimneyFoot, plan.ChimneyZ};
    if (plan.ChimneyBreast) {
        // The breast stands out from the wall, broader than the stack, up to under the eaves.
        const float out = plan.ChimneyX > 0.0f ? 1.0f : -1.0f;
        const float breastTop = plan.WallTop() - 0.35f;
        group.Put(HouseShape::RoundedBox, {0.75f, breastTop - foot.y, 0.95f}, foot + glm::vec3(0.1f * out, 0, 0),
            plan.Palette.Stone);
        foot.y = breastTop;
    }
    const float height = plan.RoofTop + 0.3f - foot.y;
    group.Put(HouseShape::RoundedBox, {0.55f, height, 0.55f}, foot, plan.Palette.Stone);
    group.Put(HouseShape::Box, {0.7f, 0.12f, 0.7f}, foot + glm::vec3(0, height, 0), plan.Palette.Roof);
    for (float side : {-0.13f, 0.13f})
        group.Put(HouseShape::Cylinder, {0.16f, 0.25f, 0.16f}, foot + glm::vec3(side, height + 0.12f, 0),
            HouseColours::Soil);
}

void AddWeathervane(GroupMaker& group, const BoxPlan& plan)
{
    const glm::vec3 foot = plan.Roof == HouseRoof::Flat ? glm::vec3(-0.6f, plan.RoofTop, plan.Body.CentreZ + 0.3f)
                                                        : glm::vec3(0.0f, plan.RoofTop, plan.Body.CentreZ);
    group.Put(HouseShape::Cylinder, {0.05f, 0.6f, 0.05f}, foot, HouseColours::Iron);
    group.Put(HouseShape::Box, {0.5f, 0.04f, 0.04f}, foot + glm::vec3(0, 0.6f, 0), HouseColours::Iron);
    group.Put(HouseShape::Sphere, glm::vec3(0.14f), foot + glm::vec3(0, 0.64f, 0), plan.Palette.Accent);
}

void AddPorch(GroupMaker& group, const BoxPlan& plan, HousePorch porch, HouseStyleDraw& draw)
{
    const HouseBody& body = plan.Body;
    const HousePalette& palette = plan.Palette;
    const float wall = FrontFace(body).At;
    // The porch's roof stays under the band of the storey above and above the door and windows.
    const float under = plan.Floor + plan.StoreyHeight - 0.5f;
    if (porch == HousePorch::Awning) {
        const float front = plan.SlabFront - 1.0f;
        const float half = 0.5f * body.Width - 0.4f;
        for (float side : {-1.0f, 1.0f})
            group.Put(HouseShape::Cylinder, {0.1f, under, 0.1f}, {side * half, 0, front + 0.05f}, palette.Trim);
        // A beam on the poles and a ledger on the wall carry the stripes at both ends.
        group.Put(HouseShape::Box, {2 * half + 0.1f, 0.1f, 0.2f}, {0, under, front + 0.1f}, palette.Trim);
        group.Put(HouseShape::Box, {2 * half + 0.1f, 0.1f, 0.2f}, {0, under, wall - 0.1f}, palette.Trim);
        const int stripes = 6;
        const float stripe = (2 * half + 0.1f) / static_cast<float>(stripes);
        for (int i = 0; i < stripes; ++i)
            group.PutTurned(HouseShape::Wedge, {wall - front, 0.35f, stripe}, {0, 90, 0}, 0.35f,
                {-half - 0.05f + stripe * (static_cast<float>(i) + 0.5f), under + 0.1f, 0.5f * (front + wall)},
                i % 2 == 0 ? palette.Accent : 0xffffff);
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 crate{side * (half - 0.5f), 0.0f, front + 0.45f};
            group.Put(HouseShape::Box, {0.6f, 0.35f, 0.45f}, crate, HouseColours::Wood);
            group.Put(HouseShape::Sphere, glm::vec3(0.26f), crate + glm::vec3(0, 0.35f, 0),
                side < 0 ? 0xef5350 : 0xffb74d, Arrival::Grow);
        }
        return;
    }
    if (porch == HousePorch::Deck) {
        // A railing along the deck's front edge, either side of the stairs, and two chairs.
        const float z = plan.SlabFront + 0.05f;
        const float half = 0.5f * body.Width + Margin;
        for (float side : {-1.0f, 1.0f}) {
            for (int i = 0; i < 3; ++i)
                group.Put(HouseShape::Box, {0.08f, 0.6f, 0.08f},
                    {side * (0.6f + (half - 0.65f) * static_cast<float>(i) / 2.0f), plan.Floor, z}, palette.Trim);
            group.Put(HouseShape::Box, {half - 0.55f, 0.08f, 0.1f}, {side * (0.55f + 0.5f * (half - 0.55f)), plan.Floor + 0.6f, z},
                palette.Trim);
            const glm::vec3 chair{side * 1.2f, plan.Floor, plan.SlabFront + 0.6f};
            group.Put(HouseShape::RoundedBox, {0.6f, 0.25f, 0.6f}, chair, palette.Accent);
            group.Put(HouseShape::RoundedBox, {0.6f, 0.45f, 0.1f}, chair + glm::vec3(0, 0.25f, 0.25f), palette.Accent);
        }
        return;
    }
    // A veranda: a low deck before the door, a step, two posts and a lean-to roof against the wall.
    const float deckFront = plan.SlabFront;
    const float deckBack = body.Front() - Margin;
    const float deckWidth = 1.9f;
    group.Put(HouseShape::RoundedBox, {deckWidth, plan.Floor, deckBack - deckFront}, {0, 0, 0.5f * (deckFront + deckBack)},
        palette.Stone);
    group.Put(HouseShape::RoundedBox, {1.0f, 0.5f * plan.Floor, 0.35f}, {0, 0, deckFront - 0.175f}, palette.Stone);
    const float half = 0.5f * deckWidth - 0.1f;
    for (float side : {-1.0f, 1.0f})
        group.Put(HouseShape::Cylinder, {0.14f, under - plan.Floor, 0.14f}, {side * half, plan.Floor, deckFront + 0.12f},
            palette.Trim);
    group.Put(HouseShape::Box, {deckWidth, 0.1f, wall - deckFront}, {0, under, 0.5f * (wall + deckFront)}, palette.Trim);
    group.PutTurned(HouseShape::Wedge, {wall - deckFront, 0.3f, deckWidth}, {0, 90, 0}, 0.3f,
        {0, under + 0.1f, 0.5f * (wall + deckFront)}, palette.Roof);
    if (draw.Chance(70))
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 pot{side * 0.62f, plan.Floor, deckFront + 0.35f};
            group.Put(HouseShape::Cylinder, {0.28f, 0.28f, 0.28f}, pot, 0xd9795a);
            group.Put(HouseShape::Sphere, {0.36f, 0.34f, 0.36f}, pot + glm::vec3(0, 0.28f, 0), palette.Accent,
                Arrival::Grow);
        }
}

std::string_view RoofName(HouseRoof roof)
{
    switch (roof) {
    case HouseRoof::GableAlongX:
    case HouseRoof::GableAlongZ:
        return "Gable roof";
    case HouseRoof::Flat:
        return "Flat roof";
    case HouseRoof::Mansard:
        return "Mansard roof";
    case HouseRoof::Hip:
        return "Hip roof";
    }
    return "Roof";
}

std::string_view PorchName(HousePorch porch)
{
    switch (porch) {
    case HousePorch::Veranda:
        return "Porch";
    case HousePorch::Awning:
        return "Awning";
    case HousePorch::Deck:
        return "Deck railing";
    }
    return "Porch";
}

std::string LowerFirst(std::string_view name)
{
    std::string lower(name);
    if (!lower.empty() && lower[0] >= 'A' && lower[0] <= 'Z')
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    return lower;
}

} // namespace

std::vector<StyledGroup> MakeBoxHouse(const HouseStyle& style, const HousePalette& palette, HouseStyleDraw& draw)
{
    BoxPlan plan;
    plan.Palette = palette;
    plan.Firs = style.Firs;
    plan.Body.Width = draw.Steps(style.MinWidth, style.MaxWidth, 0.2f);
    plan.Body.Depth = draw.Steps(style.MinDepth, style.MaxDepth, 0.2f);
    plan.Body.CentreZ = draw.Steps(0.2f, 0.6f, 0.1f);
    plan.Storeys = draw.Int(style.MinStoreys, style.MaxStoreys);
    plan.StoreyHeight = draw.Steps(2.3f, 2.5f, 0.1f);
    plan.Roof = style.Roofs[static_cast<std::size_t>(draw.Int(0, static_cast<int>(style.Roofs.size()) - 1))];
    // Half the roofs whose ridge runs along the street are hipped instead.
    if (draw.Version() >= 2 && plan.Roof == HouseRoof::GableAlongX && draw.Aside(HipStream).Chance(50))
        plan.Roof = HouseRoof::Hip;
    plan.RoofHeight = style.Firs ? draw.Steps(1.6f, 2.0f, 0.1f) : draw.Steps(1.1f, 1.6f, 0.1f);
    plan.Overhang = style.Firs ? 0.45f : draw.Steps(0.2f, 0.35f, 0.05f);
    plan.WindowWidth = std::min(draw.Steps(0.7f, 0.9f, 0.1f), 0.5f * plan.Body.Width - 1.0f);
    plan.Shutters = 0.5f * plan.Body.Width - 0.9f >= plan.WindowWidth + 0.6f && draw.Chance(60);
    plan.Side = draw.Chance(50) ? 1.0f : -1.0f;
    plan.Floor = style.Stilts ? 1.1f : 0.3f;
    const float front = plan.Body.Front() - Margin;
    // A deck on piles or a veranda reaches a metre further toward the road than the base.
    plan.SlabFront = style.Stilts || style.Porch == HousePorch::Veranda ? front - 1.0f : front;

    plan.YardFront = style.Porch == HousePorch::Awning ? plan.SlabFront - 1.15f
        : style.Stilts                                  ? plan.SlabFront - 0.15f
                                                        : plan.Body.Front() - Margin - 0.15f;

    // The chimney stands behind the house, clear of the roof's overhang, or beside a roof whose ridge runs
    // along the street, away from the feature; it stands on the base's margin.
    const bool beside = plan.Roof == HouseRoof::GableAlongX;
    const float roofReach = plan.Roof == HouseRoof::GableAlongZ ? 0.0f : 0.15f;
    plan.ChimneyX = beside ? -plan.Side * (plan.Body.Right() + 0.275f) : -plan.Side * (0.5f * plan.Body.Width - 0.7f);
    plan.ChimneyZ = beside ? plan.Body.Back() - 0.6f : plan.Body.Back() + roofReach + 0.275f;
    plan.ChimneyFoot = plan.Floor;
    if (draw.Version() >= 2) {
        // Against its wall, never a pillar of its own: on a gable's end, behind the ridge, on a broad breast;
        // through the back slope of a hip roof from the back wall; else up the back wall through the eaves.
        plan.ChimneyBreast = beside;
        if (beside)
            plan.ChimneyZ = plan.Body.CentreZ + 0.65f;
        else if (plan.Roof == HouseRoof::Hip) {
            plan.ChimneyX = -plan.Side * 0.25f * plan.Body.Width;
            plan.ChimneyZ = plan.Body.Back() - 0.15f;
            plan.ChimneyFoot = plan.WallTop();
        } else
            plan.ChimneyZ = plan.Body.Back() + 0.275f;
    }
    plan.BackFree = beside || plan.Roof == HouseRoof::Hip ? plan.Body.Back() + Margin + 0.2f : plan.ChimneyZ + 0.5f;

    std::vector<StyledGroup> groups;
    GroupMaker base(style.Stilts ? "Stilts and deck" : "Foundation");
    AddBase(base, plan, style.Stilts);
    groups.push_back(base.Take());
    GroupMaker walls("Walls");
    AddStoreyWalls(walls, plan.Body, plan.Floor, plan.StoreyHeight, palette.Wall, palette.Trim);
    groups.push_back(walls.Take());
    GroupMaker openings(style.Porch == HousePorch::Awning ? "Door and shop window"
            : style.DoorWidth > 1.0f                   ? "Barn door, windows"
                                                       : "Door and windows");
    AddGroundOpenings(openings, plan, style);
    groups.push_back(openings.Take());
    if (plan.Storeys > 1) {
        GroupMaker upper("Upper floor");
        AddUpperFloor(upper, plan);
        groups.push_back(upper.Take());
    }
    GroupMaker roof(RoofName(plan.Roof));
    AddRoof(roof, plan);
    groups.push_back(roof.Take());
    if (plan.Storeys > 1) {
        GroupMaker porch("Chimney and " + LowerFirst(PorchName(style.Porch)));
        AddChimney(porch, plan);
        AddPorch(porch, plan, style.Porch, draw);
        groups.push_back(porch.Take());
    } else {
        GroupMaker porch(PorchName(style.Porch));
        AddPorch(porch, plan, style.Porch, draw);
        groups.push_back(porch.Take());
        GroupMaker chimney("Chimney and vane");
        AddChimney(chimney, plan);
        AddWeathervane(chimney, plan);
        groups.push_back(chimney.Take());
    }
    GroupMaker feature(style.FeatureName);
    style.Feature(feature, plan, draw);
    groups.push_back(feature.Take());
    groups.push_back(MakeFence(plan, draw));
    groups.push_back(MakeGarden(plan, draw));
    GroupMaker props(style.PropsName);
    style.Props(props, plan, draw);
    groups.push_back(props.Take());
    return groups;
}
