#include "game/building/HouseChecker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "game/building/HouseSolid.h"

namespace {

// Two objects closer than this touch: a board laid on a wall rests on it.
constexpr float Touch = 0.03f;
// How deep one object may pass into another: a post set into the wall it stands in, a trunk into its
// crown, a pane into its frame, an awning through the wall it hangs from (0.18 in the townhouse).
constexpr float PassTolerance = 0.2f;
// What may hang from the side of another object: nothing of it longer than this.
constexpr float HangSize = 0.6f;
// How far under an object's bottom the checker looks for what holds it up (a touch and a little), and how
// far inside the holder that point must lie, clear of the holder's side.
constexpr float Beneath = 0.04f;
constexpr float Inside = 0.002f;
// Panes, frames, doors and boards: no thicker than this.
constexpr float ThinSide = 0.1f;
// A window or a door is a thin upright board at least this wide and tall; thinner ones are rails and sails.
constexpr float PaneSide = 0.3f;
// A window or a door may stand this far from its wall: a garage door in its opening.
constexpr float WallGap = 0.1f;
// The plot is 10 x 10 about the house's origin; the fence stands just outside it.
// Something high may lean out over the plot's edge up to the fence's posts, never onto them.
constexpr float PlotHalf = 5.0f;
constexpr float PlotTolerance = 0.15f;
// An inlay (a band of glass through a cab) lies within its host but for this much on any side.
constexpr float InlayMargin = 0.06f;
// A stem (a trunk, a pole) is upright and narrow: no wider than this, at least twice as tall as wide.
constexpr float StemWidth = 0.3f;
// A wall under a roof: at least this tall, its top at most this far below the roof's lowest point.
constexpr float WallHeight = 0.8f;
constexpr float UnderRoof = 0.6f;
// How far a wall's top may stand out from under its roof.
constexpr float RoofTolerance = 0.1f;
// The building camera sees the look-at point from above and in front, with the building panel over the
// bottom of the screen: a group is framed from this far below the look-at to this far above it.
constexpr float FrameBelow = 3.5f;
constexpr float FrameAbove = 5.5f;

std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

bool NamedRoof(const BuildingGroup& entry)
{
    std::string name = entry.Name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("roof") != std::string::npos;
}

struct Piece {
    HouseSolid Solid;
    int Group;
    int Object;
    HouseShape Shape;
};

// One object by its group, its place in the group and the group's name, as a player's designer reads it.
std::string Name(const Piece& piece, const HouseData& house)
{
    std::string name = "object " + std::to_string(piece.Object) + " of group " + std::to_string(piece.Group);
    if (piece.Group < static_cast<int>(house.BuildingGroups.size()) && !house.BuildingGroups[piece.Group].Name.empty())
        name += " (" + house.BuildingGroups[piece.Group].Name + ")";
    return name;
}

bool Thin(const Piece& piece)
{
    return piece.Solid.Thinnest <= ThinSide;
}

// A window or a door: a thin board standing up, big enough to look through or walk through.
bool Pane(const Piece& piece)
{
    return Thin(piece) && std::abs(piece.Solid.ThinAxis.y) < 0.5f && piece.Solid.Middle >= PaneSide;
}

// A roof is a shell that chimneys, dormers and vents pierce: what rises out of it may pass into it.
bool Pierces(const Piece& into, const Piece& by, const std::vector<bool>& roofGroups)
{
    const bool roof
        = into.Shape == HouseShape::Prism || into.Shape == HouseShape::Roof || into.Shape == HouseShape::Hip || roofGroups[static_cast<size_t>(into.Group)];
    return roof && by.Solid.Min.y >= into.Solid.Min.y - Touch;
}

// The designed ways one object passes into another beyond the tolerance.
bool Holds(const Piece& held, const Piece& by)
{
    const HouseSolid& h = held.Solid;
    const HouseSolid& b = by.Solid;
    // A stem reaches up into the crown, the shade or the lamp on its top.
    const float width = std::max(b.Max.x - b.Min.x, b.Max.z - b.Min.z);
    const float height = b.Max.y - b.Min.y;
    if (width <= StemWidth && height >= 2.0f * width && h.Min.y >= b.Min.y + 0.5f * height)
        return true;
    // A dome or a cap sits with its lower part sunk into its base: its middle at or above the base's top.
    if ((held.Shape == HouseShape::Sphere || held.Shape == HouseShape::Cone) && h.Centre.y >= b.Max.y - Touch)
        return true;
    // An inlay shows through one of its host's faces at least and lies within it otherwise; one swallowed
    // whole would never be seen.
    const glm::vec3 margin(InlayMargin);
    const glm::vec3 touch(Touch);
    return glm::all(glm::greaterThanEqual(h.Min, b.Min - margin)) && glm::all(glm::lessThanEqual(h.Max, b.Max + margin))
        && (glm::any(glm::lessThanEqual(h.Min, b.Min + touch)) || glm::any(glm::greaterThanEqual(h.Max, b.Max - touch)));
}

struct Contact {
    size_t A;
    size_t B;
    float Depth;
};

// Pairs whose bounding boxes come within `reach`, swept along x so a big house does not try every pair.
std::vector<Contact> Contacts(const std::vector<Piece>& pieces, float reach)
{
    std::vector<size_t> order(pieces.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
        [&](size_t a, size_t b) { return pieces[a].Solid.Min.x < pieces[b].Solid.Min.x; });
    std::vector<Contact> contacts;
    for (size_t i = 0; i < order.size(); ++i) {
        const HouseSolid& a = pieces[order[i]].Solid;
        for (size_t j = i + 1; j < order.size(); ++j) {
            const HouseSolid& b = pieces[order[j]].Solid;
            if (b.Min.x > a.Max.x + reach)
                break;
            if (b.Min.y > a.Max.y + reach || a.Min.y > b.Max.y + reach || b.Min.z > a.Max.z + reach
                || a.Min.z > b.Max.z + reach)
                continue;
            const float depth = a.DeepestWith(b, reach);
            if (depth >= -reach)
                contacts.push_back({std::min(order[i], order[j]), std::max(order[i], order[j]), depth});
        }
    }
    return contacts;
}

// Boards, panes, sails and small things (a lamp, a knob, a hub) may hang from the side of what holds them;
// anything bigger stands on something.
bool Hangs(const Piece& piece)
{
    const glm::vec3 size = piece.Solid.Max - piece.Solid.Min;
    return Thin(piece) || std::max({size.x, size.y, size.z}) <= HangSize;
}

// Some of the bottom of `on` lies over what `by` fills just beneath it (within a touch): a post beside a
// wall, touching its side, does not stand on it; a chimney sunk into its roof does.
bool StandsOn(const Piece& on, const Piece& by)
{
    const glm::vec3 down(0.0f, Beneath, 0.0f);
    // Either the bottom of `on` over `by`, or the top of `by` under `on`: each samples the other more finely.
    for (const glm::vec3& p : on.Solid.Samples())
        if (p.y <= on.Solid.Min.y + Touch && by.Solid.Depth(p - down) > Inside)
            return true;
    for (const glm::vec3& p : by.Solid.Samples())
        if (std::abs(p.y - on.Solid.Min.y) <= Touch && on.Solid.Depth(p + down) > Inside)
            return true;
    return false;
}

// A beam, a lintel or a ridge (at least twice as long as it is tall) spans from one holder to another: it
// touches what stands at both ends of its length. A bale on a stack lies in the dip between two, both
// lower than its middle.
bool Spans(const Piece& on, const std::vector<Piece>& pieces, const std::vector<Contact>& contacts,
    const std::vector<bool>& stands, size_t index)
{
    const glm::vec3 size = on.Solid.Max - on.Solid.Min;
    for (int axis : {0, 2}) {
        const bool beam = size[axis] >= 2.0f * size.y;
        bool low = false, high = false;
        for (const Contact& c : contacts) {
            if (c.Depth < -Touch || (c.A != index && c.B != index))
                continue;
            const HouseSolid& holder = pieces[c.A == index ? c.B : c.A].Solid;
            if (!stands[c.A == index ? c.B : c.A] || pieces[c.A == index ? c.B : c.A].Group > on.Group)
                continue;
            const bool under = holder.Max.y <= on.Solid.Centre.y;
            low = low || (beam && holder.Min[axis] <= on.Solid.Min[axis] + Touch)
                || (under && holder.Centre[axis] < on.Solid.Centre[axis]);
            high = high || (beam && holder.Max[axis] >= on.Solid.Max[axis] - Touch)
                || (under && holder.Centre[axis] > on.Solid.Centre[axis]);
        }
        if (low && high)
            return true;
    }
    return false;
}

void Add(std::vector<HouseFault>& faults, const Piece& piece, std::string rule)
{
    faults.push_back({piece.Group, piece.Object, std::move(rule)});
}

// Each object rests on the ground or, through what it touches, on something of its own group or an earlier
// one: nothing waits in the air for a later group to hold it up.
void CheckResting(const std::vector<Piece>& pieces, const std::vector<Contact>& contacts,
    std::vector<HouseFault>& faults)
{
    std::vector<bool> stands(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i)
        stands[i] = pieces[i].Solid.Min.y <= Touch;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Contact& c : contacts) {
            if (c.Depth < -Touch)
                continue;
            for (auto [on, by] : {std::pair{c.A, c.B}, std::pair{c.B, c.A}})
                if (stands[by] && !stands[on] && pieces[by].Group <= pieces[on].Group
                    && (Hangs(pieces[on]) || StandsOn(pieces[on], pieces[by]))) {
                    stands[on] = true;
                    grew = true;
                }
        }
        for (size_t i = 0; i < pieces.size() && !grew; ++i)
            if (!stands[i] && Spans(pieces[i], pieces, contacts, stands, i)) {
                stands[i] = true;
                grew = true;
            }
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        if (!stands[i])
            Add(faults, pieces[i],
                "floats: its lowest point is " + Number(pieces[i].Solid.Min.y)
                    + " above the ground and nothing of its group or an earlier one holds it up");
}

void CheckPassing(const std::vector<Piece>& pieces, const std::vector<Contact>& contacts,
    const std::vector<bool>& roofGroups, const HouseData& house, std::vector<HouseFault>& faults)
{
    for (const Contact& c : contacts) {
        if (c.Depth <= PassTolerance)
            continue;
        const Piece& a = pieces[c.A];
        const Piece& b = pieces[c.B];
        if (Pierces(a, b, roofGroups) || Pierces(b, a, roofGroups) || Holds(a, b) || Holds(b, a))
            continue;
        // The later object is the one that was put in the wrong place.
        Add(faults, b, "passes " + Number(c.Depth) + " into " + Name(a, house));
    }
}

void CheckPlot(const std::vector<Piece>& pieces, std::vector<HouseFault>& faults)
{
    for (const Piece& piece : pieces) {
        const float out = std::max({-PlotHalf - piece.Solid.Min.x, piece.Solid.Max.x - PlotHalf,
            -PlotHalf - piece.Solid.Min.z, piece.Solid.Max.z - PlotHalf});
        if (out > PlotTolerance)
            Add(faults, piece, "reaches " + Number(out) + " past the edge of the plot (10 x 10 about the house's centre)");
    }
}

// A window or a door stands against a wall (or in its opening) and shows: it is not buried in the wall.
void CheckWindows(const std::vector<Piece>& pieces, const std::vector<Contact>& contacts, const HouseData& house,
    std::vector<HouseFault>& faults)
{
    std::vector<bool> onWall(pieces.size());
    for (const Contact& c : contacts)
        if (c.Depth >= -WallGap) {
            if (!Thin(pieces[c.B]))
                onWall[c.A] = true;
            if (!Thin(pieces[c.A]))
                onWall[c.B] = true;
        }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& pane = pieces[i];
        if (!Pane(pane))
            continue;
        if (!onWall[i]) {
            Add(faults, pane, "is a window or a door that stands on no wall (none within " + Number(WallGap) + ")");
            continue;
        }
        const glm::vec3 face = pane.Solid.ThinAxis * (pane.Solid.Thinnest * 0.5f);
        for (const Piece& wall : pieces)
            if (&wall != &pane && !Thin(wall) && wall.Solid.Depth(pane.Solid.Centre + face) > Touch
                && wall.Solid.Depth(pane.Solid.Centre - face) > Touch) {
                Add(faults, pane, "is a window or a door buried inside " + Name(wall, house));
                break;
            }
    }
}

// The walls of the top storey under a roof group stand within its reach: none pokes out from under it. The
// walls under a roof are those that reach up to it over its ground, and the walls they join.
void CheckRoofs(const std::vector<Piece>& pieces, const std::vector<Contact>& contacts,
    const std::vector<bool>& roofGroups, const HouseData& house, std::vector<HouseFault>& faults)
{
    for (int g = 0; g < static_cast<int>(house.Groups.size()); ++g) {
        if (!roofGroups[static_cast<size_t>(g)])
            continue;
        glm::vec3 low(1e30f), high(-1e30f);
        for (const Piece& p : pieces)
            if (p.Group == g) {
                low = glm::min(low, p.Solid.Min);
                high = glm::max(high, p.Solid.Max);
            }
        auto wall = [&](const Piece& p) {
            const HouseSolid& w = p.Solid;
            return p.Group < g && !Thin(p) && w.Max.y - w.Min.y >= WallHeight && w.Max.y >= low.y - UnderRoof
                && w.Max.y <= high.y;
        };
        std::vector<bool> under(pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            const HouseSolid& w = pieces[i].Solid;
            under[i] = wall(pieces[i]) && w.Max.x >= low.x && w.Min.x <= high.x && w.Max.z >= low.z && w.Min.z <= high.z;
        }
        for (bool grew = true; grew;) {
            grew = false;
            for (const Contact& c : contacts)
                if (c.Depth >= -Touch && under[c.A] != under[c.B] && wall(pieces[c.A]) && wall(pieces[c.B])) {
                    under[c.A] = under[c.B] = true;
                    grew = true;
                }
        }
        bool any = false;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!under[i])
                continue;
            any = true;
            const HouseSolid& w = pieces[i].Solid;
            // Each point of the wall's top lies under one of the roof's objects.
            float out = 0.0f;
            for (const glm::vec3& top : w.Samples()) {
                if (top.y < w.Max.y - 0.05f)
                    continue;
                float nearest = 1e30f;
                for (const Piece& r : pieces) {
                    if (r.Group != g)
                        continue;
                    const float dx = std::max({r.Solid.Min.x - top.x, top.x - r.Solid.Max.x, 0.0f});
                    const float dz = std::max({r.Solid.Min.z - top.z, top.z - r.Solid.Max.z, 0.0f});
                    nearest = std::min(nearest, std::max(dx, dz));
                }
                out = std::max(out, nearest);
            }
            if (out > RoofTolerance)
                Add(faults, pieces[i], "stands " + Number(out) + " out from under the roof of group " + std::to_string(g));
        }
        if (!any)
            faults.push_back({g, -1, "is a roof over no wall: no wall's top lies under it"});
    }
}

void CheckFrame(int group, float look, float bottom, float top, std::vector<HouseFault>& faults)
{
    const std::string where = group < 0 ? "the finished house" : "the group";
    if (look > bottom + FrameBelow)
        faults.push_back({group, -1,
            "the camera looks at " + Number(look) + ", more than " + Number(FrameBelow) + " above the bottom of "
                + where + " at " + Number(bottom)});
    else if (look < top - FrameAbove)
        faults.push_back({group, -1,
            "the camera looks at " + Number(look) + ", more than " + Number(FrameAbove) + " below the top of " + where
                + " at " + Number(top)});
}

void CheckCamera(const std::vector<Piece>& pieces, const HouseData& house, std::vector<HouseFault>& faults)
{
    float houseLow = 1e30f, houseHigh = -1e30f;
    for (int g = 0; g < static_cast<int>(house.Groups.size()); ++g) {
        float low = 1e30f, high = -1e30f;
        for (const Piece& p : pieces)
            if (p.Group == g) {
                low = std::min(low, p.Solid.Min.y);
                high = std::max(high, p.Solid.Max.y);
            }
        houseLow = std::min(houseLow, low);
        houseHigh = std::max(houseHigh, high);
        if (g < static_cast<int>(house.BuildingGroups.size()) && low <= high)
            CheckFrame(g, house.BuildingGroups[g].CameraVisotaY, low, high, faults);
    }
    // The entry after the last group is where the camera looks at the finished house.
    if (house.BuildingGroups.size() > house.Groups.size() && houseLow <= houseHigh)
        CheckFrame(-1, house.BuildingGroups[house.Groups.size()].CameraVisotaY, houseLow, houseHigh, faults);
}

} // namespace

std::vector<HouseFault> CheckHouse(const HouseData& house)
{
    std::vector<Piece> pieces;
    for (int g = 0; g < static_cast<int>(house.Groups.size()); ++g)
        for (int o = 0; o < static_cast<int>(house.Groups[g].Objects.size()); ++o) {
            const HouseObject& object = house.Groups[g].Objects[o];
            pieces.push_back({HouseSolid(object), g, o, object.Shape});
        }
    std::vector<bool> roofGroups(house.Groups.size());
    for (size_t g = 0; g < house.Groups.size() && g < house.BuildingGroups.size(); ++g)
        roofGroups[g] = NamedRoof(house.BuildingGroups[g]);

    const std::vector<Contact> contacts = Contacts(pieces, WallGap);
    std::vector<HouseFault> faults;
    CheckResting(pieces, contacts, faults);
    CheckPassing(pieces, contacts, roofGroups, house, faults);
    CheckPlot(pieces, faults);
    CheckWindows(pieces, contacts, house, faults);
    CheckRoofs(pieces, contacts, roofGroups, house, faults);
    CheckCamera(pieces, house, faults);
    std::stable_sort(faults.begin(), faults.end(), [](const HouseFault& a, const HouseFault& b) {
        return std::pair{a.Group, a.Object} < std::pair{b.Group, b.Object};
    });
    return faults;
}

std::string DescribeFault(const HouseData& house, const HouseFault& fault)
{
    std::string where;
    if (fault.Group >= 0) {
        where = "Groups[" + std::to_string(fault.Group) + "]";
        if (fault.Object >= 0)
            where += ".Objects[" + std::to_string(fault.Object) + "]";
        if (fault.Group < static_cast<int>(house.BuildingGroups.size()) && !house.BuildingGroups[fault.Group].Name.empty())
            where += " (" + house.BuildingGroups[fault.Group].Name + ")";
    } else {
        where = "BuildingGroups[" + std::to_string(house.Groups.size()) + "]";
    }
    return where + ": " + fault.Rule;
}
