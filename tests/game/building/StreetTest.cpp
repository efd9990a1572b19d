#include <gtest/gtest.h>

#include "HouseGame.h"
#include "game/building/HouseGenerator.h"
#include "game/building/StreetController.h"
#include "game/building/StreetEconomy.h"
#include "game/state/StoreKeys.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/Label.h"

namespace {

using Event = platform::RecordingAnalytics::Event;
using house_test::HouseGame;
using house_test::SmallStreet;
using house_test::Start;

class StreetGame : public HouseGame {
public:
    using HouseGame::HouseGame;

    StreetController& Street() { return *Game().streetController; }
    /// The kept plot of house `number`; the test stops when it is not in the scene.
    const StreetPlot& Plot(int number)
    {
        const StreetPlot* plot = Street().PlotOf(number);
        if (!plot)
            throw std::runtime_error("house " + std::to_string(number) + " is not kept in the scene");
        return *plot;
    }
    bool Shows(std::string_view name) { return Headless().Object(name).ActiveInHierarchy(); }
    glm::vec3 Rig() { return Game().cameraController->Moover->Position(); }
    /// Past the finished group's moment in view, to its reward card, popped in.
    void AwaitReward() { Headless().Step(Ui().GroupFramingSeconds + 0.3); }
    /// Builds the rest of the house being built and collects each group's reward.
    void FinishHouse()
    {
        while (Profile::buildGroupIndex() < GroupCount()) {
            Game().Bulid();
            if (Profile::buildObjectIndex() == 0) {
                AwaitReward();
                Headless().Tap("SpinPrizeMenuClose");
            }
        }
    }
    /// Past the confetti and the camera's rise, to the card.
    void Celebrate() { Headless().Step(Street().CelebrateSeconds + 0.1); }
};

TEST(StreetTest, AFinishedHouseIsCelebratedAndItsCardTakesTheCameraToTheNextPlot)
{
    StreetGame game({.buildGroupIndex = 1, .houseLevel = 0}, SmallStreet({{2, 1}, {3, 2}}));
    game.Game().Bulid();
    // The finished group's reward comes first, as for every group.
    game.AwaitReward();
    EXPECT_TRUE(game.Ui().SpinPrizeMenu->ActiveSelf());
    EXPECT_FALSE(game.Shows("HouseCompleteMenu"));
    game.Headless().Tap("SpinPrizeMenuClose");

    // The moment: the panel goes, confetti flies, the camera circles fast under the blocker.
    EXPECT_FALSE(game.Shows("BuildButton"));
    EXPECT_TRUE(game.Ui().UIBlocker->ActiveSelf());
    for (platform::ParticleEffect* burst : game.Street().Confetti)
        EXPECT_TRUE(burst->IsPlaying());
    EXPECT_FLOAT_EQ(game.Game().cameraController->CameraRotateSpeed, game.Street().CircleRotateSpeed);
    game.Celebrate();
    EXPECT_FALSE(game.Ui().UIBlocker->ActiveSelf());
    EXPECT_FLOAT_EQ(game.Rig().y, game.Entry(2).cameraVisotaY()); // the whole house in view
    EXPECT_TRUE(game.Shows("HouseCompleteMenu"));
    EXPECT_EQ(game.Street().HouseCompleteTitle->Text, "House complete!");
    EXPECT_EQ(game.Street().HouseCompleteLine->Text, "Next: House 1");
    EXPECT_TRUE(game.Shows("NextHouseButton"));
    EXPECT_FALSE(game.Shows("HouseCompleteMenuClose"));
    EXPECT_EQ(Profile::houseLevel(), 0);

    game.Headless().Tap("NextHouseButton");
    EXPECT_FALSE(game.Shows("HouseCompleteMenu"));
    EXPECT_EQ(Profile::houseLevel(), 1);
    EXPECT_EQ(Profile::buildGroupIndex(), 0);
    EXPECT_EQ(Profile::buildObjectIndex(), 0);
    EXPECT_EQ(Profile::cost(), 100); // the new house's first group's price
    EXPECT_EQ(game.Game().House, game.Plot(1).House);
    EXPECT_EQ(game.Ui().House, game.Plot(1).House);
    // The finished house stays on its plot, drawn as one mesh.
    EXPECT_FALSE(game.Plot(0).House->Object().ActiveSelf());
    EXPECT_TRUE(game.Plot(0).FinishedHouse->ActiveSelf());

    // The camera rides there under the blocker; the panel opens on arrival with the first group.
    game.Headless().Step(game.Street().TravelSeconds / 2);
    EXPECT_TRUE(game.Ui().UIBlocker->ActiveSelf());
    EXPECT_GT(game.Rig().x, game.Plot(0).Centre.x);
    EXPECT_LT(game.Rig().x, game.Plot(1).Centre.x);
    game.Headless().Step(game.Street().TravelSeconds / 2 + 0.1);
    EXPECT_FALSE(game.Ui().UIBlocker->ActiveSelf());
    EXPECT_FLOAT_EQ(game.Rig().x, game.Plot(1).Centre.x);
    EXPECT_FLOAT_EQ(game.Rig().y, game.Entry(0).cameraVisotaY());
    // The sun's shadows came along to the new plot.
    ASSERT_TRUE(game.Game().cameraController->Lens->ShadowCentre);
    EXPECT_FLOAT_EQ(game.Game().cameraController->Lens->ShadowCentre->x, game.Plot(1).Centre.x);
    EXPECT_FLOAT_EQ(game.Game().cameraController->CameraRotateSpeed, 0.1f);
    EXPECT_TRUE(game.Shows("BuildButton"));
    EXPECT_EQ(game.Headless().Get<platform::Label>("GroupNameTxt").Text, "Group 0");
    EXPECT_EQ(game.Headless().Get<platform::Label>("GroupCountTxt").Text, "0 / 3");

    game.Game().Bulid();
    EXPECT_EQ(game.Shown(0), 1);
    EXPECT_EQ(Profile::cost(), 110);
}

// The card pays the house's reward as it opens and counts it up; the counters count it in, and a card shown
// again for the same house pays nothing more.
TEST(StreetTest, AFinishedHousePaysItsRewardOnceAsItsCardOpens)
{
    StreetGame game({.buildGroupIndex = 1, .houseLevel = 1}, SmallStreet({{2}, {2, 1}, {3}}));
    game.FinishHouse();
    const std::int32_t coins = Profile::money();
    const std::int32_t spins = Profile::spins();
    game.Headless().Step(game.Street().CelebrateSeconds - 0.2);
    EXPECT_EQ(Profile::money(), coins) << "paid before the card";
    game.Headless().Step(0.3);
    ASSERT_TRUE(game.Shows("HouseCompleteMenu"));
    const HouseReward reward = HouseRewardOf(1);
    EXPECT_EQ(Profile::money(), coins + reward.Coins);
    EXPECT_EQ(Profile::spins(), spins + reward.Spins);
    EXPECT_EQ(game.Headless().Engine().Store().GetInt(StoreKeys::HouseRewardsPaid), 2);
    EXPECT_NE(game.Street().HouseRewardCoinsTxt->Text, "+" + Profile::CostToString(reward.Coins)) << "no count";
    game.Headless().Step(1.2);
    EXPECT_EQ(game.Street().HouseRewardCoinsTxt->Text, "+" + Profile::CostToString(reward.Coins));
    EXPECT_EQ(game.Street().HouseRewardSpinsTxt->Text, "+" + std::to_string(reward.Spins) + " spins");
    game.Headless().Step(1.0); // the spin effect's pieces land one by one
    EXPECT_EQ(game.Ui().MoneyTxt->Text, Profile::CostToString(Profile::money()));
    EXPECT_EQ(game.Ui().SpinTxt->Text, Profile::CostToString(Profile::spins()));

    game.Street().HouseComplete();
    game.Celebrate();
    EXPECT_TRUE(game.Shows("HouseCompleteMenu"));
    EXPECT_EQ(Profile::money(), coins + reward.Coins);
    EXPECT_EQ(Profile::spins(), spins + reward.Spins);
}

// The level numbers go on from the last house's: each house's groups follow those of the houses before it.
TEST(StreetTest, LevelEventsCountOnAcrossHouses)
{
    using Kind = Event::Kind;
    {
        StreetGame game({.buildGroupIndex = 1, .houseLevel = 0}, SmallStreet({{2, 2}, {2, 1, 2}, {2}}));
        game.FinishHouse();
        game.Celebrate();
        game.Headless().Tap("NextHouseButton");
        game.Headless().Step(game.Street().TravelSeconds + 0.1);
        game.FinishHouse();
        game.Headless().Frame();
        EXPECT_EQ(game.Headless().Analytics().Events(),
            (std::vector<Event>{{Kind::LevelStarted, 2}, {Kind::LevelCompleted, 0}, {Kind::LevelStarted, 3},
                {Kind::LevelCompleted, 0}, {Kind::LevelCompleted, 0}, {Kind::LevelStarted, 5},
                {Kind::LevelCompleted, 0}}));
    }

    // A restarted game on the third house counts on from the five groups before it.
    StreetGame later({.buildGroupIndex = 0, .houseLevel = 2}, SmallStreet({{2, 2}, {2, 1, 2}, {2}}));
    later.Game().Bulid();
    later.Headless().Frame();
    EXPECT_EQ(later.Headless().Analytics().Events(), (std::vector<Event>{{Kind::LevelStarted, 6}}));
}

// A save from the game of one house has no house level: it is on the first house, exactly where it was.
TEST(StreetTest, ASaveFromBeforeTheStreetLoadsWhereItWas)
{
    {
        StreetGame game({.buildGroupIndex = 3, .buildObjectIndex = 4});
        EXPECT_EQ(Profile::houseLevel(), 0);
        EXPECT_EQ(game.Game().House, game.Plot(0).House);
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(game.Shown(g), game.Group(g).ChildCount()) << "group " << g;
        EXPECT_EQ(game.Shown(3), 4);
        EXPECT_FLOAT_EQ(game.Rig().x, game.Plot(0).Centre.x);
        for (const StreetPlot& plot : game.Street().Plots) {
            if (plot.Number == 0)
                continue;
            EXPECT_FALSE(plot.House->Object().ActiveInHierarchy()) << "house " << plot.Number;
            EXPECT_FALSE(plot.FinishedHouse->ActiveInHierarchy()) << "house " << plot.Number;
        }
        EXPECT_TRUE(game.Shows("BuildButton"));
        EXPECT_FALSE(game.Shows("HouseCompleteMenu"));
        game.Game().Bulid();
        EXPECT_EQ(game.Shown(3), 5);
    }

    // Its house, finished, stands whole; the card offers the next house as it would have at the last reward.
    StreetGame finished({.buildGroupIndex = 10});
    EXPECT_EQ(finished.Shown(9), finished.Group(9).ChildCount());
    finished.Celebrate();
    EXPECT_EQ(finished.Street().HouseCompleteLine->Text, "Next: The townhouse");
    finished.Headless().Tap("NextHouseButton");
    EXPECT_EQ(Profile::houseLevel(), 1);
}

// Any house level is a house of the street: after the hand-made ones the generator's follow. The scene keeps
// the last few finished houses, the one being built and the plot after it, and none further back.
TEST(StreetTest, ASavedHouseLevelStandsTheLastFinishedHousesAlongTheStreet)
{
    struct Case {
        int houseLevel;
        int building;   // the house built on
        int firstKept;  // the farthest finished house in the scene
    };
    for (const Case c : {Case{1, 1, 0}, Case{2, 2, 0}, Case{7, 7, 4}, Case{300, 300, 297}, Case{-3, 0, 0},
             Case{2147483647, LastHouseNumber, LastHouseNumber - 3}}) {
        SCOPED_TRACE("house level " + std::to_string(c.houseLevel));
        StreetGame game({.buildGroupIndex = 1, .buildObjectIndex = 1, .houseLevel = c.houseLevel},
            SmallStreet({{2, 2}, {2, 2}, {2, 2}}));
        EXPECT_EQ(Profile::houseLevel(), c.building);
        EXPECT_EQ(game.Game().House, game.Plot(c.building).House);
        EXPECT_FLOAT_EQ(game.Rig().x, game.Plot(c.building).Centre.x);
        std::vector<int> kept;
        for (const StreetPlot& plot : game.Street().Plots) {
            kept.push_back(plot.Number);
            EXPECT_EQ(plot.FinishedHouse->ActiveSelf(), plot.Number < c.building) << "house " << plot.Number;
            EXPECT_EQ(plot.House->Object().ActiveSelf(), plot.Number == c.building) << "house " << plot.Number;
        }
        std::vector<int> expected;
        for (int number = c.firstKept; number <= c.building + 1; ++number)
            expected.push_back(number);
        EXPECT_EQ(kept, expected);
        EXPECT_EQ(game.Shown(0), game.Group(0).ChildCount());
        EXPECT_EQ(game.Shown(1), 1);
    }
}

// The hand-made houses end; the card leads on to the generator's first house, and the stretch of street in
// the scene moves on with the ride: a plot ahead comes, the farthest finished house goes.
TEST(StreetTest, TheStreetGoesOnAfterTheHandMadeHouses)
{
    StreetGame game({.buildGroupIndex = 1, .houseLevel = 3}, SmallStreet({{2, 2}, {2, 1}}));
    // House 3 is the generator's: the store says which version made it.
    EXPECT_EQ(game.Plot(3).Name, GenerateHouse(3).Name);
    EXPECT_EQ(game.GroupCount(), GeneratedHouseGroups);
    EXPECT_EQ(game.Headless().Store().GetInt(StoreKeys::HouseGeneratorVersion, -1), HouseGeneratorVersion);
    game.FinishHouse();
    game.Celebrate();
    EXPECT_EQ(game.Street().HouseCompleteTitle->Text, "House complete!");
    EXPECT_EQ(game.Street().HouseCompleteLine->Text, "Next: " + GenerateHouse(4).Name);
    EXPECT_TRUE(game.Shows("NextHouseButton"));
    EXPECT_FALSE(game.Shows("HouseCompleteMenuClose"));
    game.Headless().Tap("NextHouseButton");
    game.Headless().Step(game.Street().TravelSeconds + 0.1);
    EXPECT_EQ(Profile::houseLevel(), 4);
    EXPECT_EQ(game.Game().House, game.Plot(4).House);
    EXPECT_FLOAT_EQ(game.Rig().x, game.Plot(4).Centre.x);
    EXPECT_TRUE(game.Shows("BuildButton"));
    std::vector<int> kept;
    for (const StreetPlot& plot : game.Street().Plots)
        kept.push_back(plot.Number);
    EXPECT_EQ(kept, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(game.Plot(5).Centre.x - game.Plot(4).Centre.x, game.Street().PlotSpacing);
    EXPECT_TRUE(game.Plot(3).FinishedHouse->ActiveSelf());
    // Gone from the scene, not just hidden.
    game.Headless().Frame();
    int plots = 0;
    for (const platform::SceneObject* object : game.Headless().Scene().Objects())
        plots += object->Name() == "Plot" ? 1 : 0;
    EXPECT_EQ(plots, 5);
}

// The camera rides back along the street to look at the finished houses, one a tap, to the first house and
// home again to the house being built; the dice view ends a look back. Past the kept stretch each house comes
// back whole, in one mesh on its plot, only the few nearest the camera at a time, and all go again at home.
TEST(StreetTest, TheCameraRidesBackAlongTheStreetToTheFirstHouseAndHome)
{
    StreetGame game({.buildGroupIndex = 1, .houseLevel = 6}, SmallStreet({{2, 2}, {2, 1}}));
    game.Street().MostVisited = 2;
    auto ride = [&game] { game.Headless().Step(game.Street().LookSeconds + 0.1); };
    auto inScene = [&game](const std::string& name) {
        game.Headless().Frame();
        int count = 0;
        for (const platform::SceneObject* object : game.Headless().Scene().Objects())
            count += object->Name() == name ? 1 : 0;
        return count;
    };
    const glm::vec3 home = game.Rig();
    const int plots = inScene("Plot");
    EXPECT_TRUE(game.Shows("LookBackButton"));
    EXPECT_FALSE(game.Shows("ReturnButton"));
    for (int back = 5; back >= 0; --back) {
        SCOPED_TRACE("looking at house " + std::to_string(back));
        game.Headless().Tap("LookBackButton");
        EXPECT_FALSE(game.Shows("BuildButton"));
        ride();
        EXPECT_EQ(game.Street().LookingAt(), back);
        ASSERT_NE(game.Street().PlotOf(back), nullptr);
        const StreetPlot& plot = *game.Street().PlotOf(back);
        EXPECT_FLOAT_EQ(game.Rig().x, game.Plot(6).Centre.x - static_cast<float>(6 - back) * game.Street().PlotSpacing);
        EXPECT_FLOAT_EQ(game.Rig().x, plot.Centre.x);
        EXPECT_FLOAT_EQ(game.Rig().y, plot.WholeHouseHeight);
        EXPECT_TRUE(plot.FinishedHouse->ActiveInHierarchy());
        EXPECT_EQ(plot.Name, HouseOfStreet(*game.Street().street, back, HouseGeneratorVersion).Name);
        EXPECT_TRUE(game.Shows("ReturnButton"));
        // Houses 3 to 7 are kept; of those further back, the two nearest the camera are in the scene.
        const int visited = std::min(2, std::max(0, 3 - back));
        EXPECT_EQ(game.Street().Visited.size(), static_cast<size_t>(visited));
        EXPECT_EQ(inScene("Plot"), plots + visited);
    }
    // The first house: no street behind it.
    EXPECT_FALSE(game.Shows("LookBackButton"));
    game.Headless().Tap("ReturnButton");
    ride();
    EXPECT_EQ(game.Street().LookingAt(), 6);
    EXPECT_FLOAT_EQ(game.Rig().x, home.x);
    EXPECT_FLOAT_EQ(game.Rig().y, home.y);
    EXPECT_TRUE(game.Shows("BuildButton"));
    EXPECT_FALSE(game.Shows("ReturnButton"));
    EXPECT_TRUE(game.Street().Visited.empty());
    EXPECT_EQ(inScene("Plot"), plots);

    for (int tap = 0; tap < 4; ++tap) {
        game.Headless().Tap("LookBackButton");
        ride();
    }
    EXPECT_EQ(game.Street().Visited.size(), 1u);
    game.Ui().SetDiceMode();
    game.Headless().Frame();
    game.Ui().SetBuldingMode();
    game.Headless().Frame();
    EXPECT_EQ(game.Street().LookingAt(), 6);
    EXPECT_FLOAT_EQ(game.Rig().x, home.x);
    EXPECT_TRUE(game.Shows("BuildButton"));
    EXPECT_TRUE(game.Street().Visited.empty());
    EXPECT_EQ(inScene("Plot"), plots);
}

} // namespace
