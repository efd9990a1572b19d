/*
 * Checks how house files are read and whether the shipped street is balanced. The first test
 * spoils one field of a shipped house at a time, writes it to a temporary folder and compares the
 * loader's whole message. The other two load the street as the game has it: one adds up what each
 * group and house costs by stepping the price with NextBuildCost, the other compares the colours
 * of the houses in pairs. A change to the shipped files can therefore fail these tests with no
 * change in code.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/building/BuildCost.h"
#include "game/building/HouseData.h"
#include "game/building/StreetData.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::json;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

const std::filesystem::path Street = std::filesystem::path(ROLLHOUSE_SOURCE_DIR) / "assets" / "houses";
// The base of the faulty files; as it loads without a fault, whatever error a case gives comes
// from its own change.
const std::filesystem::path Shipped = Street / "cottage.json";

TEST(HouseDataTest, AFaultyHouseIsRefusedWithTheFileTheFieldAndTheFault)
{
    struct Case {
        // Changes a copy of the shipped house in one place.
        std::function<void(Json&)> spoil;
        std::string message; // what follows "FILE: "
    };
    const Json shipped = Json::parse(ReadFile(Shipped));
    // Counted from the file, so the expected message still fits if the house gains or loses a
    // group.
    const size_t groups = shipped["Groups"].size();
    const std::string entries = std::to_string(groups + 4);
    // Some rows need a closer look. The shape with a line break and a tab must come back escaped,
    // which keeps the message on one line. 1e39 is a valid double but above the largest float,
    // about 3.4e38, so it is refused before it can become infinite. 2000000000 spins fit in 32
    // bits, yet the reward may not pass 1e+06. A price or reward below 0 gets its own wording
    // instead of the range message.
    const Case cases[] = {
        {[](Json& j) { j["BuildingGroups"].erase(j["BuildingGroups"].size() - 1); },
            "BuildingGroups: needs " + entries + " entries (one for each of the " + std::to_string(groups)
                + " groups and 4 after them), has " + std::to_string(groups + 3)},
        {[](Json& j) { j["Groups"] = Json::array(); }, "Groups: the house needs at least one group"},
        {[](Json& j) { j["Groups"][1]["Objects"] = Json::array(); },
            "Groups[1].Objects: a group needs at least one object"},
        {[](Json& j) { j["Groups"][2].erase("Simplified"); }, "Groups[2].Simplified: is missing"},
        {[](Json& j) { j["Groups"][0]["Objects"][2]["Shape"] = "Cu\nbe\t"; },
            "Groups[0].Objects[2].Shape: \"Cu\\nbe\\x09\" is not a shape; use one of Box, RoundedBox, Cylinder, "
            "Cone, Sphere, Plane, Prism, Roof, Wedge, Hip"},
        {[](Json& j) { j["Groups"][0]["Objects"][2]["Shape"] = "Cube"; },
            "Groups[0].Objects[2].Shape: \"Cube\" is not a shape; use one of Box, RoundedBox, Cylinder, Cone, "
            "Sphere, Plane, Prism, Roof, Wedge, Hip"},
        {[](Json& j) { j["Groups"][3]["Objects"][0]["Tag"] = "Grow"; },
            "Groups[3].Objects[0].Tag: must be \"SizeSpawn\" (grows into place) or \"\" (drops), is \"Grow\""},
        {[](Json& j) { j["Groups"][0]["Objects"][1]["Size"][1] = 0; },
            "Groups[0].Objects[1].Size: every side must be above 0"},
        {[](Json& j) {
             // In braces, two plain numbers make a JSON array of two entries, one short of a
             // vector.
             j["Groups"][0]["Objects"][0]["Position"] = {1, 2};
         },
            "Groups[0].Objects[0].Position: must be a vector of three numbers [x, y, z]"},
        {[](Json& j) { j["Groups"][0]["Objects"][0]["Colour"] = "red"; },
            "Groups[0].Objects[0].Colour: must be a colour written \"#rrggbb\", is \"red\""},
        {[](Json& j) { j["Groups"][0]["Objects"][0]["Color"] = "#ffffff"; },
            "Groups[0].Objects[0].Color: is not a field of this asset"},
        {[](Json& j) { j["BuildingGroups"][1]["StartCost"] = "1200"; },
            "BuildingGroups[1].StartCost: must be an integer"},
        {[](Json& j) { j["BuildingGroups"][1]["StartCost"] = -1; },
            "BuildingGroups[1].StartCost: a price of -1 coins is below 0"},
        {[](Json& j) { j["BuildingGroups"][2]["SpinValue"] = -3; },
            "BuildingGroups[2].SpinValue: a reward of -3 spins is below 0"},
        {[](Json& j) { j["BuildingGroups"][0]["CostCoef"] = true; }, "BuildingGroups[0].CostCoef: must be a number"},
        {[](Json& j) { j["BuildingGroups"][0].erase("CameraVisotaY"); }, "BuildingGroups[0].CameraVisotaY: is missing"},
        {[](Json& j) { j["BuildingGroups"][0]["CameraVisotaY"] = 1e39; },
            "BuildingGroups[0].CameraVisotaY: is outside the single-precision range"},
        {[](Json& j) { j["BuildingGroups"][3]["CostCoef"] = 1e12; },
            "BuildingGroups[3].CostCoef: a price step of 1e+12 is outside 0 to 1e+09"},
        {[](Json& j) { j["BuildingGroups"][3]["SpinValue"] = 2000000000; },
            "BuildingGroups[3].SpinValue: a reward of 2e+09 is outside 0 to 1e+06"},
        {[](Json& j) { j["Groups"][1]["Objects"][0]["Position"][0] = 1e39; },
            "Groups[1].Objects[0].Position: is outside the single-precision range"},
        {[](Json& j) { j["Groups"][1]["Objects"][0]["Size"][2] = 5000; },
            "Groups[1].Objects[0].Size: a side of 5000 in [x, y, z] entry 2 is outside -1000 to 1000"},
    };
    TempDir dir;
    const auto path = dir.Path() / "house.json";
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so earlier faults are gone, and the file below is
        // simply overwritten.
        Json json = shipped;
        c.spoil(json);
        WriteFile(path, json.dump());
        std::string error;
        EXPECT_FALSE(LoadHouseData(path, error).has_value()) << c.message;
        EXPECT_EQ(error, path.string() + ": " + c.message);
    }

    std::string error;
    // A file that does not exist is reported in the same form, with the path first.
    EXPECT_FALSE(LoadHouseData(dir.Path() / "none.json", error).has_value());
    EXPECT_EQ(error, (dir.Path() / "none.json").string() + ": cannot be read (missing or not readable)");
}

// The houses the game ships: each worth building for a while, each group a little longer than the one
// before, and each house dearer than the one before it on the street.
TEST(HouseDataTest, EveryShippedHouseLoadsAndEachGroupAndHouseCostsMoreThanTheOneBefore)
{
    std::string error;
    const std::optional<StreetData> street = LoadStreetData(Street, error);
    ASSERT_TRUE(street) << error;
    // Fatal, like the checks on loading and on the number of groups: the comparisons below mean
    // little on a street that is too short.
    ASSERT_GE(street->Houses.size(), 3u);
    long long previousHouse = 0;
    for (size_t h = 0; h < street->Houses.size(); ++h) {
        const HouseData& house = street->Houses[h].House;
        SCOPED_TRACE("house " + std::to_string(h));
        ASSERT_TRUE(house.Groups.size() >= 8 && house.Groups.size() <= 12) << house.Groups.size() << " groups";
        // Starts again at 0 for each house, so a first group is compared with nothing, while
        // previousHouse above carries on along the street.
        long long previous = 0;
        long long wholeHouse = 0;
        std::int32_t previousSpins = 0;
        for (size_t g = 0; g < house.Groups.size(); ++g) {
            const size_t objects = house.Groups[g].Objects.size();
            EXPECT_TRUE(objects >= 6 && objects <= 12) << "group " << g << " has " << objects << " objects";
            // Groups and BuildingGroups are matched by index; the four entries past the last group
            // are not visited here.
            const BuildingGroup& entry = house.BuildingGroups[g];
            // A later group pays at least as many spins as the one before: it costs more coins to win.
            EXPECT_GE(entry.spinValue(), std::max(previousSpins, 5)) << "group " << g;
            previousSpins = entry.spinValue();
            // A new player's very first price is 5 coins; a later house starts at its first group's price.
            std::int32_t price = g == 0 && h == 0 ? 5 : entry.startCost();
            // The sum of what a player pays for the group, object by object. Starting at 1000 with
            // a step of 250.5, six objects cost 1000 + 1250 + 1500 + 1750 + 2000 + 2250 = 9750. A
            // 64-bit sum is used because a single price may already reach the 32-bit limit.
            long long total = 0;
            for (size_t k = 0; k < objects; ++k) {
                total += price;
                // The price grows only within a group; the next one begins at its own start price,
                // so a group can open cheaper than the last one ended and still cost more in
                // total.
                price = NextBuildCost(price, entry.costCoef());
            }
            EXPECT_GT(total, previous) << "group " << g << " costs no more than the one before";
            previous = total;
            wholeHouse += total;
        }
        // Strictly more, so two houses of equal cost fail as well.
        EXPECT_GT(wholeHouse, previousHouse) << "costs no more than the house before";
        previousHouse = wholeHouse;
    }
}

// Each house has a look of its own: most of its colours are found in no other house.
TEST(HouseDataTest, TheShippedHousesDifferInColour)
{
    std::string error;
    const std::optional<StreetData> street = LoadStreetData(Street, error);
    ASSERT_TRUE(street) << error;
    // A set, so a colour used on many objects counts once. Colours are compared exactly: a
    // slightly different shade is a different colour.
    const auto colours = [](const HouseData& house) {
        std::set<std::tuple<float, float, float>> found;
        for (const HouseGroupData& group : house.Groups)
            for (const HouseObject& object : group.Objects)
                found.insert({object.Colour.r, object.Colour.g, object.Colour.b});
        return found;
    };
    // Starting b after a takes each pair once and does not compare a house with itself.
    for (size_t a = 0; a < street->Houses.size(); ++a)
        for (size_t b = a + 1; b < street->Houses.size(); ++b) {
            const auto first = colours(street->Houses[a].House);
            const auto second = colours(street->Houses[b].House);
            size_t shared = 0;
            for (const auto& colour : first)
                shared += second.count(colour);
            // Fewer than half the colours of the house with the smaller palette may be shared.
            // With 10 and 14 colours, 4 in common pass (8 < 10) and 5 fail (10 is not below 10).
            EXPECT_LT(shared * 2, std::min(first.size(), second.size())) << "houses " << a << " and " << b;
        }
}

} // namespace
