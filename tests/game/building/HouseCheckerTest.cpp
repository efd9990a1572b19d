/*
 * Checks the rules a house must keep to look soundly built: parts rest on something, stay on the
 * plot and do not run into each other, walls stand under their roof, and the camera looks near
 * what is being built. Most tests start from SmallHouse, which breaks no rule, change it in one
 * way and read the faults from CheckHouse. The last two work on the shipped files and follow the
 * same rules into LoadHouseData, which refuses a broken house with one message.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/building/HouseChecker.h"
#include "game/building/HouseData.h"
#include "support/TempDir.h"

namespace {

// Built from the source folder set at compile time, so the tests find the houses from any working
// directory.
const std::filesystem::path Street = std::filesystem::path(ROLLHOUSE_SOURCE_DIR) / "assets" / "houses";

// Position is the centre of the object, so its lowest point is the y of the position less half the
// height. Fields not set here keep their defaults.
HouseObject Object(HouseShape shape, glm::vec3 size, glm::vec3 position, glm::vec3 rotation = {})
{
    HouseObject object;
    object.Shape = shape;
    object.Size = size;
    object.Position = position;
    object.Rotation = rotation;
    return object;
}

// A small sound house: a slab, four walls, a door and a window, a gable roof over the walls, and a yard of a
// tree and a shed.
HouseData SmallHouse()
{
    using enum HouseShape;
    HouseData house;
    house.Groups.resize(5);
    // Centred at 0.1 and 0.2 high, the slab lies on the ground and ends at 0.2, where the walls
    // begin.
    house.Groups[0].Objects = {Object(Box, {4, 0.2f, 4}, {0, 0.1f, 0})};
    // The walls run from 0.2 to 2.2 in height. The side walls are 3.6 long, so they fit between
    // the other two, whose inner faces are at -1.8 and 1.8.
    house.Groups[1].Objects = {
        Object(Box, {4, 2, 0.2f}, {0, 1.2f, -1.9f}),
        Object(Box, {4, 2, 0.2f}, {0, 1.2f, 1.9f}),
        Object(Box, {0.2f, 2, 3.6f}, {-1.9f, 1.2f, 0}),
        Object(Box, {0.2f, 2, 3.6f}, {1.9f, 1.2f, 0}),
    };
    // Both are 0.08 deep and centred at -2.04, so their backs touch the outer face of the wall at
    // -2.00. The rules on doors and windows hang on that contact.
    house.Groups[2].Objects = {
        Object(Box, {0.8f, 1.6f, 0.08f}, {0, 1.0f, -2.04f}),
        Object(Box, {0.8f, 0.8f, 0.08f}, {1.2f, 1.4f, -2.04f}),
    };
    // The roof spans 2.2 to 3.7, starting where the walls end, and reaches 0.2 past them on each
    // side.
    house.Groups[3].Objects = {Object(Roof, {4.4f, 1.5f, 4.4f}, {0, 2.95f, 0})};
    // The trunk ends at 1.0 and the crown begins at 0.9, so they overlap by 0.1 and the crown is
    // held up. The shed stands on the ground by itself.
    house.Groups[4].Objects = {
        Object(Cylinder, {0.2f, 1.0f, 0.2f}, {3, 0.5f, -3}),
        Object(Sphere, {1.2f, 1.2f, 1.2f}, {3, 1.5f, -3}),
        Object(Box, {1, 1, 1}, {3, 0.5f, 2.5f}),
    };
    // Nine entries: one for each of the five groups and four after them. Entry 5 holds the view of
    // the finished house.
    const char* names[] = {"Base", "Walls", "Windows and door", "Roof", "Yard", "House finished", "", "", ""};
    const float looks[] = {-1.0f, 0.0f, 0.0f, 1.5f, -0.5f, 2.0f, 2.0f, 2.0f, 2.0f};
    for (int i = 0; i < 9; ++i) {
        BuildingGroup entry;
        entry.Name = names[i];
        entry.CameraVisotaY = looks[i];
        house.BuildingGroups.push_back(entry);
    }
    return house;
}

TEST(HouseCheckerTest, ASmallSoundHousePasses)
{
    EXPECT_EQ(CheckHouse(SmallHouse()), std::vector<HouseFault>{});
}

TEST(HouseCheckerTest, EachBrokenRuleIsFoundWithItsGroupAndObject)
{
    // An object of -1 marks a fault of a group as a whole, and a group of -1 one of the finished
    // house.
    struct Case {
        const char* what;
        std::function<void(HouseData&)> spoil;
        int group;
        int object;
        std::string rule; // how the fault's sentence begins
    };
    // The numbers follow from SmallHouse. The lifted crown has its centre at 2.5 and a radius of
    // 0.6, so it hangs at 1.90. The moved shed ends at 4.8 + 0.5 = 5.3, which is 0.30 past an edge
    // at 5.0. The slid roof starts at -0.7 while the wall's outer face is at -2.0, so 1.30 stands
    // out, and the fault names the wall rather than the roof.
    const Case cases[] = {
        {"a crown lifted off its trunk", [](HouseData& h) { h.Groups[4].Objects[1].Position.y = 2.5f; }, 4, 1,
            "floats: its lowest point is 1.90 above the ground"},
        {"a window waiting for the roof to hold it up",
            [](HouseData& h) {
                // The window now spans 2.3 to 2.7, above the walls, and touches only the roof's
                // edge at -2.2. The roof belongs to a later group, so it cannot hold up something
                // built before it.
                h.Groups[2].Objects[1].Position = {0, 2.5f, -2.24f};
                h.Groups[2].Objects[1].Size = {0.8f, 0.4f, 0.08f};
            },
            2, 1, "floats"},
        {"a post up beside the wall, touching only its side",
            [](HouseData& h) { h.Groups[4].Objects.push_back(Object(HouseShape::Box, {0.3f, 1.5f, 0.3f}, {2.15f, 1.5f, 0})); },
            4, 3, "floats: its lowest point is 0.75 above the ground"},
        {"a shed pushed into the tree's crown", [](HouseData& h) { h.Groups[4].Objects[2].Position = {3, 1.2f, -3}; },
            4, 2, "passes 0.46 into object 1 of group 4 (Yard)"},
        {"a shed past the edge of the plot", [](HouseData& h) { h.Groups[4].Objects[2].Position.x = 4.8f; }, 4, 2,
            "reaches 0.30 past the edge of the plot"},
        {"a window come off its wall", [](HouseData& h) { h.Groups[2].Objects[1].Position.z = -2.4f; }, 2, 1,
            "is a window or a door that stands on no wall"},
        {"a door buried in its wall", [](HouseData& h) { h.Groups[2].Objects[0].Position.z = -1.9f; }, 2, 0,
            "is a window or a door buried inside object 0 of group 1 (Walls)"},
        {"a roof slid off its walls", [](HouseData& h) { h.Groups[3].Objects[0].Position.x = 1.5f; }, 1, 2,
            "stands 1.30 out from under the roof of group 3"},
        {"a roof over no wall", [](HouseData& h) { h.Groups[3].Objects[0].Position.y = 6.0f; }, 3, -1,
            "is a roof over no wall"},
        {"the roof's camera down in the cellar", [](HouseData& h) { h.BuildingGroups[3].CameraVisotaY = -3.0f; }, 3,
            -1, "the camera looks at -3.00, more than 5.50 below the top of the group at 3.70"},
        {"the base's camera up in the sky", [](HouseData& h) { h.BuildingGroups[0].CameraVisotaY = 4.0f; }, 0, -1,
            "the camera looks at 4.00, more than 3.50 above the bottom of the group at 0.00"},
        {"the finished house's camera off", [](HouseData& h) { h.BuildingGroups[5].CameraVisotaY = -4.0f; }, -1, -1,
            "the camera looks at -4.00, more than 5.50 below the top of the finished house"},
    };
    for (const Case& c : cases) {
        HouseData house = SmallHouse();
        c.spoil(house);
        const std::vector<HouseFault> faults = CheckHouse(house);
        std::string all;
        bool found = false;
        for (const HouseFault& fault : faults) {
            all += "\n  " + DescribeFault(house, fault);
            // One change may break several rules, so the expected fault only has to be among those
            // found. The sentence is compared by its beginning, as some cases leave out the
            // details that follow.
            found = found || (fault.Group == c.group && fault.Object == c.object && fault.Rule.starts_with(c.rule));
        }
        EXPECT_TRUE(found) << c.what << ": expected (" << c.group << ", " << c.object << ") " << c.rule
                           << "; found:" << all;
    }
}

TEST(HouseCheckerTest, DesignedJoinsAndOverlapsPass)
{
    using enum HouseShape;
    // Each case comes close to a rule tested above but is a join that a designer would want, so
    // CheckHouse must report nothing at all.
    const std::vector<std::pair<const char*, std::function<void(HouseData&)>>> cases = {
        {"a chimney through the roof",
            [](HouseData& h) { h.Groups[4].Objects.push_back(Object(Box, {0.5f, 1.5f, 0.5f}, {1.0f, 3.4f, 1.0f})); }},
        {"a dome sunk into its tower",
            [](HouseData& h) {
                // The tower ends at 2.0, where the dome has its centre, so the lower half of the
                // sphere lies inside the cylinder.
                h.Groups[4].Objects.push_back(Object(Cylinder, {1, 2, 1}, {-3, 1, 3}));
                h.Groups[4].Objects.push_back(Object(Sphere, {1, 1, 1}, {-3, 2, 3}));
            }},
        {"a band of glass through a box",
            [](HouseData& h) { h.Groups[4].Objects.push_back(Object(Box, {0.8f, 0.4f, 1.04f}, {3, 0.6f, 2.5f})); }},
        {"a pole into its shade",
            [](HouseData& h) {
                // The pole ends at 2.0 and the shade starts at 1.8, an overlap of 0.2 that holds
                // the shade up.
                h.Groups[4].Objects.push_back(Object(Cylinder, {0.08f, 2.0f, 0.08f}, {-3, 1, -3}));
                h.Groups[4].Objects.push_back(Object(Cone, {1.6f, 0.5f, 1.6f}, {-3, 2.05f, -3}));
            }},
        {"a lintel between two posts",
            [](HouseData& h) {
                h.Groups[4].Objects.push_back(Object(Box, {0.2f, 1.5f, 0.2f}, {-4.2f, 0.75f, 0}));
                h.Groups[4].Objects.push_back(Object(Box, {0.2f, 1.5f, 0.2f}, {-3.2f, 0.75f, 0}));
                // The lintel runs from -4.1 to -3.3, exactly the gap between the posts. It is held
                // by its two ends alone, while the post that touched a wall with one side counted
                // as floating.
                h.Groups[4].Objects.push_back(Object(Box, {0.8f, 0.2f, 0.2f}, {-3.7f, 1.4f, 0}));
            }},
        {"a bale in the dip between two",
            [](HouseData& h) {
                // The lower two lie on the ground and touch, their centres 0.8 apart. The third is
                // about 0.70 from each centre, less than the 0.8 of two radii, so it sinks in by
                // about 0.1 and rests on both.
                for (glm::vec3 at : {glm::vec3(-3, 0.4f, -4.2f), glm::vec3(-3, 0.4f, -3.4f), glm::vec3(-3, 0.98f, -3.8f)})
                    h.Groups[4].Objects.push_back(Object(Cylinder, {0.8f, 0.8f, 0.8f}, at, {0, 0, 90}));
            }},
        {"a shade leaning out over the plot's edge toward the fence",
            [](HouseData& h) {
                h.Groups[4].Objects.push_back(Object(Cylinder, {0.08f, 2.0f, 0.08f}, {4.25f, 1, 0}));
                // The shade reaches 4.25 + 0.8 = 5.05, a mere 0.05 past the edge, where the shed
                // above was refused for 0.30.
                h.Groups[4].Objects.push_back(Object(Cone, {1.6f, 0.5f, 1.6f}, {4.25f, 2.05f, 0}));
            }},
    };
    for (const auto& [what, add] : cases) {
        HouseData house = SmallHouse();
        add(house);
        for (const HouseFault& fault : CheckHouse(house))
            ADD_FAILURE() << what << ": " << DescribeFault(house, fault);
    }
}

// The first street was drawn by hand before there was a checker; these few faults it has, and no other.
TEST(HouseCheckerTest, TheHandMadeHousesBreakNoRuleButTheFaultsTheyWereDrawnWith)
{
    // Each pair is the group and the object of one known fault.
    struct Drawn {
        const char* file;
        std::vector<std::pair<int, int>> faults;
    };
    const Drawn houses[] = {
        {"cottage.json", {{8, 8}, {8, 9}}},
        {"townhouse.json", {{7, 8}, {7, 9}, {8, 1}}},
        {"farmhouse.json", {{3, 5}, {3, 6}}},
    };
    for (const Drawn& drawn : houses) {
        std::string error;
        const std::optional<HouseData> house = LoadHouseData(Street / drawn.file, error);
        // These files load although CheckHouse still finds faults in them, so the loader lets the
        // known ones through.
        ASSERT_TRUE(house) << error;
        std::vector<std::pair<int, int>> found;
        for (const HouseFault& fault : CheckHouse(*house)) {
            found.emplace_back(fault.Group, fault.Object);
            EXPECT_TRUE(fault.Rule.starts_with("floats")) << drawn.file << ": " << DescribeFault(*house, fault);
        }
        // Compares whole lists, so a new fault, a mended one or a changed order fails. A house
        // that is redrawn needs its row above updated.
        EXPECT_EQ(found, drawn.faults) << drawn.file;
    }
}

TEST(HouseCheckerTest, AHouseFileThatBreaksARuleIsRefusedWithTheGroupAndTheObject)
{
    using Json = nlohmann::json;
    const testing_support::TempDir dir;
    // Each change belongs to the message at the same index below. The second edits an entry of
    // BuildingGroups, yet its message speaks of Groups[5], the group that entry serves.
    const std::function<void(Json&)> spoils[] = {
        [](Json& j) { j["Groups"][7]["Objects"][5]["Position"][1] = 3.8; },
        [](Json& j) { j["BuildingGroups"][5]["CameraVisotaY"] = -4.0; },
        // The lounger was drawn floating a little; lifted further, it is a fault like any other.
        [](Json& j) { j["Groups"][8]["Objects"][8]["Position"][1] = 0.5; },
    };
    const std::string messages[] = {
        "Groups[7].Objects[5] (Garden): floats: its lowest point is 3.05 above the ground and nothing of its "
        "group or an earlier one holds it up",
        "Groups[5] (Roof): the camera looks at -4.00, more than 5.50 below the top of the group at 6.08",
        "Groups[8].Objects[8] (Pool): floats: its lowest point is 0.43 above the ground and nothing of its "
        "group or an earlier one holds it up",
    };
    for (int i = 0; i < 3; ++i) {
        // Parsed afresh for each change, so that the changes do not add up.
        Json json = Json::parse(testing_support::ReadFile(Street / "cottage.json"));
        spoils[i](json);
        // The same content is saved under the shipped name and under another, and both must be
        // refused with the same words.
        for (const char* name : {"cottage.json", "house.json"}) {
            const std::filesystem::path path = dir.Path() / name;
            testing_support::WriteFile(path, json.dump());
            std::string error;
            EXPECT_FALSE(LoadHouseData(path, error).has_value()) << messages[i];
            // The whole text is compared, so exactly one fault may be reported.
            EXPECT_EQ(error, path.string() + ": " + messages[i]);
        }
    }
}

} // namespace
