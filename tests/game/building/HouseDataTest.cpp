#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/building/BuildCost.h"
#include "game/building/HouseData.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::json;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

const std::filesystem::path Shipped = std::filesystem::path(ROLLHOUSE_SOURCE_DIR) / "assets" / "house.json";

TEST(HouseDataTest, AFaultyHouseIsRefusedWithTheFileTheFieldAndTheFault)
{
    struct Case {
        std::function<void(Json&)> spoil;
        std::string message; // what follows "FILE: "
    };
    const Json shipped = Json::parse(ReadFile(Shipped));
    const size_t groups = shipped["Groups"].size();
    const std::string entries = std::to_string(groups + 4);
    const Case cases[] = {
        {[](Json& j) { j["BuildingGroups"].erase(j["BuildingGroups"].size() - 1); },
            "BuildingGroups: needs " + entries + " entries (one for each of the " + std::to_string(groups)
                + " groups and 4 after them), has " + std::to_string(groups + 3)},
        {[](Json& j) { j["Groups"] = Json::array(); }, "Groups: the house needs at least one group"},
        {[](Json& j) { j["Groups"][1]["Objects"] = Json::array(); },
            "Groups[1].Objects: a group needs at least one object"},
        {[](Json& j) { j["Groups"][2].erase("Simplified"); }, "Groups[2].Simplified: is missing"},
        {[](Json& j) { j["Groups"][0]["Objects"][2]["Shape"] = "Cube"; },
            "Groups[0].Objects[2].Shape: \"Cube\" is not a shape; use one of Box, RoundedBox, Cylinder, Cone, "
            "Sphere, Plane, Prism, Roof, Wedge"},
        {[](Json& j) { j["Groups"][3]["Objects"][0]["Tag"] = "Grow"; },
            "Groups[3].Objects[0].Tag: must be \"SizeSpawn\" (grows into place) or \"\" (drops), is \"Grow\""},
        {[](Json& j) { j["Groups"][0]["Objects"][1]["Size"][1] = 0; },
            "Groups[0].Objects[1].Size: every side must be above 0"},
        {[](Json& j) {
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
        Json json = shipped;
        c.spoil(json);
        WriteFile(path, json.dump());
        std::string error;
        EXPECT_FALSE(LoadHouseData(path, error).has_value()) << c.message;
        EXPECT_EQ(error, path.string() + ": " + c.message);
    }

    std::string error;
    EXPECT_FALSE(LoadHouseData(dir.Path() / "none.json", error).has_value());
    EXPECT_EQ(error, (dir.Path() / "none.json").string() + ": cannot be read (missing or not readable)");
}

// The house the game ships: worth building for a while, each group a little longer than the one before.
TEST(HouseDataTest, TheShippedHouseLoadsAndEachGroupTakesLongerThanTheOneBefore)
{
    std::string error;
    const std::optional<HouseData> house = LoadHouseData(Shipped, error);
    ASSERT_TRUE(house) << error;
    ASSERT_GE(house->Groups.size(), 8u);
    ASSERT_EQ(house->BuildingGroups.size(), house->Groups.size() + 4);
    long long previous = 0;
    std::int32_t previousSpins = 0;
    for (size_t g = 0; g < house->Groups.size(); ++g) {
        const size_t objects = house->Groups[g].Objects.size();
        EXPECT_TRUE(objects >= 6 && objects <= 12) << "group " << g << " has " << objects << " objects";
        const BuildingGroup& entry = house->BuildingGroups[g];
        // A later group pays at least as many spins as the one before: it costs more coins to win.
        EXPECT_GE(entry.spinValue(), std::max(previousSpins, 5)) << "group " << g;
        previousSpins = entry.spinValue();
        // The very first price is the new player's 5 coins.
        std::int32_t price = g == 0 ? 5 : entry.startCost();
        long long total = 0;
        for (size_t k = 0; k < objects; ++k) {
            total += price;
            price = NextBuildCost(price, entry.costCoef());
        }
        EXPECT_GT(total, previous) << "group " << g << " costs no more than the one before";
        previous = total;
    }
}

} // namespace
