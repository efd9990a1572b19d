#include <gtest/gtest.h>

#include "HouseGame.h"
#include "game/building/StreetController.h"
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
    const StreetPlot& Plot(int plot) { return Street().Plots[static_cast<size_t>(plot)]; }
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
        for (int plot = 1; plot < static_cast<int>(game.Street().Plots.size()); ++plot) {
            EXPECT_FALSE(game.Plot(plot).House->Object().ActiveInHierarchy()) << "plot " << plot;
            EXPECT_FALSE(game.Plot(plot).FinishedHouse->ActiveInHierarchy()) << "plot " << plot;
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

TEST(StreetTest, ASavedHouseLevelStandsTheFinishedHousesAlongTheStreet)
{
    struct Case {
        int houseLevel;
        int building; // the plot built on
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{7, 2}, Case{-3, 0}}) {
        SCOPED_TRACE("house level " + std::to_string(c.houseLevel));
        StreetGame game({.buildGroupIndex = 1, .buildObjectIndex = 1, .houseLevel = c.houseLevel},
            SmallStreet({{2, 2}, {2, 2}, {2, 2}}));
        EXPECT_EQ(Profile::houseLevel(), c.building);
        EXPECT_EQ(game.Game().House, game.Plot(c.building).House);
        EXPECT_FLOAT_EQ(game.Rig().x, game.Plot(c.building).Centre.x);
        for (int plot = 0; plot < 3; ++plot) {
            EXPECT_EQ(game.Plot(plot).FinishedHouse->ActiveSelf(), plot < c.building) << "plot " << plot;
            EXPECT_EQ(game.Plot(plot).House->Object().ActiveSelf(), plot == c.building) << "plot " << plot;
        }
        EXPECT_EQ(game.Shown(0), 2);
        EXPECT_EQ(game.Shown(1), 1);
    }
}

// After the last house the street is celebrated once; then the game plays on as after a single house.
TEST(StreetTest, TheLastHouseEndsTheStreetWithACelebrationAndThePanelGone)
{
    {
        StreetGame game({.buildGroupIndex = 1, .houseLevel = 1}, SmallStreet({{2, 2}, {2, 1}}));
        game.FinishHouse();
        game.Celebrate();
        EXPECT_EQ(game.Street().HouseCompleteTitle->Text, "Street complete!");
        EXPECT_FALSE(game.Shows("NextHouseButton"));
        EXPECT_TRUE(game.Shows("HouseCompleteMenuClose"));
        game.Headless().Tap("HouseCompleteMenuClose");
        EXPECT_FALSE(game.Shows("HouseCompleteMenu"));
        EXPECT_FALSE(game.Shows("BuildButton"));
        EXPECT_EQ(Profile::houseLevel(), 1);
        EXPECT_FLOAT_EQ(game.Game().cameraController->CameraRotateSpeed, 0.1f);
        // The dice view and back: the panel stays gone.
        game.Headless().Tap("DiceViewButton");
        game.Headless().Tap("BuildingViewButton");
        EXPECT_FALSE(game.Shows("BuildButton"));
    }

    // Restored later, the finished street is not celebrated again.
    StreetGame later({.buildGroupIndex = 2, .houseLevel = 1}, SmallStreet({{2, 2}, {2, 1}}));
    later.Celebrate();
    EXPECT_FALSE(later.Shows("HouseCompleteMenu"));
    EXPECT_FALSE(later.Shows("BuildButton"));
    EXPECT_TRUE(later.Plot(0).FinishedHouse->ActiveSelf());
    EXPECT_EQ(later.Shown(1), 1);
}

} // namespace
