#include <gtest/gtest.h>

#include <string>

#include "game/building/HouseController.h"
#include "game/building/HouseGenerator.h"
#include "game/building/StreetController.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

// How many objects of each group of the house being built show.
std::vector<int> ShownPerGroup(GameController& game)
{
    std::vector<int> shown;
    platform::Node& groups = game.House->Child(0);
    for (int g = 0; g < groups.ChildCount(); ++g) {
        int count = 0;
        for (int k = 0; k < groups.Child(g).ChildCount(); ++k)
            count += groups.Child(g).Child(k).Object().ActiveInHierarchy() ? 1 : 0;
        shown.push_back(count);
    }
    return shown;
}

// A save in the generated street, house 40 half built, loads the same house with the same objects built,
// and writes back what it read; the scene after a mini-game's return builds it the same again.
TEST(StreetSaveTest, AHalfBuiltGeneratedHouseLoadsAsItWasSaved)
{
    testing_support::TempDir dir;
    testing_support::WriteFile(dir.Path() / "settings.json",
        R"({"HouseLevel": 40, "BuildGroupIndex": 5, "BuildObjectIndex": 3, "HouseGeneratorVersion": 1, "Money": 50})");
    const StreetHouse made = GenerateHouse(40, 1);
    ASSERT_NE(GenerateHouse(40, 2), made) << "the later generator changed house 40, so the save shows which made it";
    std::vector<int> expected;
    for (size_t g = 0; g < made.House.Groups.size(); ++g)
        expected.push_back(g < 5 ? static_cast<int>(made.House.Groups[g].Objects.size()) : g == 5 ? 3 : 0);

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "the scene built again");
        testing_support::HeadlessGame game(1, dir.Path());
        game.Frame();
        GameController& controller = game.Get<GameController>("GameController");
        EXPECT_EQ(Profile::houseLevel(), 40);
        const StreetPlot* plot = controller.streetController->PlotOf(40);
        ASSERT_TRUE(plot);
        EXPECT_EQ(plot->Name, made.Name);
        EXPECT_EQ(controller.House, plot->House);
        EXPECT_EQ(controller.houseController->buildingsGroup().front().name(), made.House.BuildingGroups.front().Name);
        EXPECT_EQ(ShownPerGroup(controller), expected);
        game.Step(1.0);
        EXPECT_EQ(game.Store().GetInt("HouseGeneratorVersion"), 1);
        EXPECT_EQ(game.Store().GetInt("BuildGroupIndex"), 5);
        EXPECT_EQ(game.Store().GetInt("BuildObjectIndex"), 3);
    }
}

} // namespace
