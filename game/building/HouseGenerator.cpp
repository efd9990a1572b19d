#include "game/building/HouseGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "game/building/HouseStyles.h"
#include "game/building/StreetEconomy.h"
#include "platform/core/Assert.h"

namespace {

constexpr int GroupCount = 10;

// The streams of choices a house draws from, kept apart so a change to one part leaves the others alone.
enum Stream { StyleOrder = 1, Palette = 2, Shape = 3 };

// The styles come in rounds: each round of as many houses as there are styles shows every style once, in an
// order of its own.
std::vector<int> RoundOrder(int round, int version)
{
    const int count = static_cast<int>(HouseStyles().size());
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<size_t>(i)] = i;
    HouseStyleDraw draw(round, version, StyleOrder);
    for (int i = count - 1; i > 0; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(draw.Int(0, i))]);
    return order;
}

// A round opens with styles the last few houses of the round before did not have, so a style never comes
// back within four houses. Only a round's first places move, so its last ones are those of its own order
// and the rule needs nothing but the round before.
constexpr size_t Apart = 3;

// The rounds are counted from the first house after the hand-made cottage, townhouse and farm, so the first
// generated houses show every style before any comes back.
constexpr int FirstGenerated = 3;

// The round of `houseNumber` and its place in it, counted from the first generated house (rounds before it
// are negative, for a number the street never asks for).
int RoundOf(int houseNumber)
{
    const int count = static_cast<int>(HouseStyles().size());
    const int index = houseNumber - FirstGenerated;
    return index >= 0 ? index / count : -((-index + count - 1) / count);
}

int PlaceOf(int houseNumber)
{
    const int count = static_cast<int>(HouseStyles().size());
    return houseNumber - FirstGenerated - RoundOf(houseNumber) * count;
}

// The styles of round `round` in building order.
std::vector<int> RoundStyles(int round, int version)
{
    std::vector<int> order = RoundOrder(round, version);
    // The first round follows the hand-made cottage, townhouse and farm, the first three styles of the table.
    std::vector<int> recent{0, 1, 2};
    if (round != 0) {
        const std::vector<int> before = RoundOrder(round - 1, version);
        recent.assign(before.end() - Apart, before.end());
    }
    std::vector<int> opening, rest;
    for (int style : order) {
        const bool seen = std::find(recent.begin(), recent.end(), style) != recent.end();
        (opening.size() < Apart && !seen ? opening : rest).push_back(style);
    }
    opening.insert(opening.end(), rest.begin(), rest.end());
    return opening;
}

// Where a style stands in its list of palettes in `round`: it steps on by one a round from a start of its own,
// so one style comes back in other colours and two houses of one name stand far apart.
int RoundPalette(int style, int round, int version)
{
    const std::span<const int> palettes = HouseStyles()[static_cast<size_t>(style)].Palettes;
    const int count = static_cast<int>(palettes.size());
    HouseStyleDraw start(style, version, Palette);
    return ((start.Int(0, count - 1) + round) % count + count) % count;
}

// The palettes (indexes into HousePalettes) of round `round` in building order: each house takes its style's
// palette of the round, or the next of its style's own that neither of the two houses before it wears (nor,
// where it can, the style's palette of the round before), so neighbours wear different colours. The round before counts by its own steps only, so nothing reaches
// further back.
std::vector<int> RoundPalettes(int round, int version)
{
    auto palette = [](int style, int place) {
        const std::span<const int> palettes = HouseStyles()[static_cast<size_t>(style)].Palettes;
        return palettes[static_cast<size_t>(place % static_cast<int>(palettes.size()))];
    };
    const std::vector<int> before = RoundStyles(round - 1, version);
    std::vector<int> worn;
    for (size_t i = before.size() - 2; i < before.size(); ++i)
        worn.push_back(palette(before[i], RoundPalette(before[i], round - 1, version)));
    for (int style : RoundStyles(round, version)) {
        const int first = RoundPalette(style, round, version);
        const int count = static_cast<int>(HouseStyles()[static_cast<size_t>(style)].Palettes.size());
        // Best a palette the style did not wear last round either; else one the two before do not wear.
        const int lastRound = palette(style, RoundPalette(style, round - 1, version));
        int chosen = palette(style, first);
        for (bool strict : {true, false}) {
            bool found = false;
            for (int k = 0; k < count && !found; ++k) {
                const int candidate = palette(style, first + k);
                found = candidate != worn[worn.size() - 1] && candidate != worn[worn.size() - 2]
                    && (!strict || candidate != lastRound);
                if (found)
                    chosen = candidate;
            }
            if (found)
                break;
        }
        worn.push_back(chosen);
    }
    return {worn.begin() + 2, worn.end()};
}

int StyleOf(int houseNumber, int version)
{
    return RoundStyles(RoundOf(houseNumber), version)[static_cast<size_t>(PlaceOf(houseNumber))];
}

int PaletteOf(int houseNumber, int version)
{
    return RoundPalettes(RoundOf(houseNumber), version)[static_cast<size_t>(PlaceOf(houseNumber))];
}

// Where the building camera looks at a span of heights: a little below its middle, as the hand-made houses
// frame their groups, kept where the camera sees the span whole (it frames from 3.5 below the look-at point
// to 5.5 above it), in tenths.
float LookAt(float low, float high, float share, float offset)
{
    float look = std::round((share * 0.5f * (low + high) + offset) * 10.0f) / 10.0f;
    const float lowest = high - 5.3f;
    const float highest = low + 3.3f;
    if (look < lowest)
        look = std::ceil(lowest * 10.0f) / 10.0f;
    if (look > highest)
        look = std::floor(highest * 10.0f) / 10.0f;
    return look;
}

void Heights(const std::vector<HouseObject>& objects, float& low, float& high)
{
    for (const HouseObject& object : objects) {
        // A turned object may stand on any of its sides; its largest reaches furthest.
        const float up = object.Rotation == glm::vec3(0.0f)
            ? 0.5f * object.Size.y
            : 0.5f * std::max({object.Size.x, object.Size.y, object.Size.z});
        low = std::min(low, object.Position.y - up);
        high = std::max(high, object.Position.y + up);
    }
}

float CameraFor(const std::vector<HouseObject>& objects)
{
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    Heights(objects, low, high);
    return LookAt(low, high, 0.6f, -1.1f);
}

// The finished house is seen from a little higher, about where the hand-made houses look at theirs.
float WholeHouseCamera(const HouseData& house)
{
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const HouseGroupData& group : house.Groups)
        Heights(group.Objects, low, high);
    return LookAt(low, high, 0.74f, 0.0f);
}

} // namespace

bool IsKnownGeneratorVersion(int version)
{
    return version >= 1 && version <= HouseGeneratorVersion;
}

StreetHouse GenerateHouse(int houseNumber, int version)
{
    const HouseStyle& style = HouseStyles()[static_cast<size_t>(StyleOf(houseNumber, version))];
    const int paletteIndex = PaletteOf(houseNumber, version);
    const HousePalette& palette = HousePalettes()[static_cast<size_t>(paletteIndex)];
    HouseStyleDraw draw(houseNumber, version, Shape);
    std::vector<StyledGroup> groups = style.Make(style, palette, draw);
    RH_ASSERT(groups.size() == GroupCount, "a style makes exactly ten groups: change the style, not the street");

    StreetHouse made;
    made.Name = "The " + std::string(palette.Name) + " " + std::string(style.Noun);
    for (int g = 0; g < GroupCount; ++g) {
        StyledGroup& group = groups[static_cast<size_t>(g)];
        BuildingGroup entry;
        const GroupEconomy economy = EconomyOf(houseNumber, g, static_cast<int>(group.Objects.size()));
        entry.Name = group.Name;
        entry.StartCost = economy.StartCost;
        entry.CostCoef = economy.CostCoef;
        entry.SpinValue = economy.SpinValue;
        entry.CameraVisotaY = CameraFor(group.Objects);
        made.House.BuildingGroups.push_back(std::move(entry));
        HouseGroupData data;
        data.Objects = std::move(group.Objects);
        made.House.Groups.push_back(std::move(data));
    }
    // The four entries after the groups, as the hand-made houses write them: the finished house, then blanks.
    const float whole = WholeHouseCamera(made.House);
    for (int extra = 0; extra < 4; ++extra) {
        BuildingGroup entry;
        entry.Name = extra == 0 ? "House finished" : "";
        entry.CameraVisotaY = whole;
        made.House.BuildingGroups.push_back(std::move(entry));
    }
    return made;
}

// FNV-1a over the name, the group table's names and camera heights and every object, numbers rounded to a
// thousandth; the prices and spins come from the street's economy, which holds its own curve still.
std::uint32_t HouseHash(const StreetHouse& house)
{
    std::uint32_t hash = 2166136261u;
    auto bytes = [&hash](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            hash ^= static_cast<const unsigned char*>(data)[i];
            hash *= 16777619u;
        }
    };
    auto text = [&bytes](const std::string& value) { bytes(value.data(), value.size() + 1); };
    auto number = [&bytes](double value) {
        const auto rounded = static_cast<std::int64_t>(std::llround(value * 1000.0));
        bytes(&rounded, sizeof rounded);
    };
    auto vector = [&number](auto value) {
        for (int i = 0; i < value.length(); ++i)
            number(value[i]);
    };
    text(house.Name);
    for (const BuildingGroup& entry : house.House.BuildingGroups) {
        text(entry.Name);
        number(entry.CameraVisotaY);
    }
    for (const HouseGroupData& group : house.House.Groups)
        for (const std::vector<HouseObject>* objects : {&group.Objects, &group.Simplified}) {
            number(static_cast<double>(objects->size()));
            for (const HouseObject& object : *objects) {
                number(static_cast<int>(object.Shape));
                vector(object.Size);
                vector(object.Colour);
                vector(object.Position);
                vector(object.Rotation);
                text(object.Tag);
            }
        }
    return hash;
}
