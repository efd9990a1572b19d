/*
 * Drives the build button of a small scene frame by frame and checks when builds happen, what
 * stops a hold and what the panel shows. SetUp fills the profile and boots a scene made by
 * BuildScene; a test then queues finger events with Press and Release, and Run steps the engine so
 * that they take effect. Builds are counted by their selection pulses in the recorded haptics. Run
 * also stores the scene time of each build in buildTimes, which FromFirstBuild turns into offsets.
 * The profile is shared state, so SetUp resets it before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/building/BuildingButton.h"
#include "game/building/BuildingMode.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/core/CoreFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiQuery.h"
#include "scenes/BuildingPanel.h"
#include "scenes/House.h"
#include "scenes/Props.h"

namespace {

using platform::Pictogram;
using platform::Picture;
using Pulse = platform::RecordingHaptics::Pulse;

// A house of two groups: a short one of 3 objects to finish, then one of 40 to hold through.
HouseData SmallHouse()
{
    HouseData house;
    house.Groups.resize(2);
    house.Groups[0].Objects.resize(3);
    house.Groups[1].Objects.resize(40);
    // Six entries are the two groups plus four more, the same surplus the house loader asks for.
    // No price step is set here, and the test with 25 coins counts on the price staying at 10.
    for (int g = 0; g < 6; ++g) {
        BuildingGroup entry;
        entry.Name = "Group " + std::to_string(g);
        entry.StartCost = 10;
        entry.SpinValue = 5;
        house.BuildingGroups.push_back(entry);
    }
    return house;
}

/// The building view on its own: the hub with the counters and menus a build uses, a game controller
/// with a small house, and the building panel. Frames are 0.01 s, so every wait of the hold ends on one.
class BuildingButtonTest : public core_test::CoreFixture {
protected:
    static constexpr double Frame = 0.01;

    void SetUp() override
    {
        Profile::ResetToDefaults();
        Profile::SetMoney(1000000);
        Profile::SetCost(10);
        // Group 1 has 40 objects, more than the 22 builds of the longest hold here, so a test
        // finishes a group only if it picks group 0 itself.
        Profile::SetBuildGroupIndex(1);
        // Nothing else calls BuildScene, so ui and mode stay null until the fixture has run this.
        build = [this](platform::Scene& s) { BuildScene(s); };
        Boot();
        Frames(1);
    }

    void BuildScene(platform::Scene& s)
    {
        platform::SceneObject& canvas = scenes::AddCanvas(s);
        ui = &canvas.AddComponent<UIController>();
        GameController& game = s.CreateObject("GameController").AddComponent<GameController>();
        // The two controllers point at each other, so both must exist before either link is made.
        game.feedback = ui;
        ui->gameController = &game;
        const scenes::BuiltHouse house = scenes::AddHouse(s, "House", SmallHouse(), glm::vec3(0.0f), {});
        game.House = &house.house->GetNode();
        game.houseController = house.controller;
        scenes::AddSpawnTemplates(game);
        const glm::vec4 ink = scenes::Rgb(0);
        ui->MoneyTxt = &scenes::AddLabel(s, "MoneyTxt", canvas, {0, 0}, {0, 0}, {10, 10}, "", 10, ink);
        ui->SpinTxt = &scenes::AddLabel(s, "SpinTxt", canvas, {0, 0}, {0, 0}, {10, 10}, "", 10, ink);
        ui->SpinPrizeTxtCount
            = &scenes::AddLabel(s, "SpinPrizeTxtCount", canvas, {0, 0}, {0, 0}, {10, 10}, "", 10, ink);
        ui->NoCoinsMenu = &s.CreateObject("NoCoinsMenu", &canvas);
        ui->SpinPrizeMenu = &s.CreateObject("SpinPrizeMenu", &canvas);
        ui->UIBlocker = &s.CreateObject("UIBlocker", &canvas);
        // Hidden from the start, so a test that finds a menu active knows that play opened it.
        ui->NoCoinsMenu->SetActive(false);
        ui->SpinPrizeMenu->SetActive(false);
        ui->UIBlocker->SetActive(false);
        mode = &scenes::AddBuildingPanel(s, canvas, *ui);
        game.buildingMode = mode;
    }

    platform::SceneObject& Button() { return *scene().Find("BuildButton"); }
    BuildingButton& Hold() { return *Button().GetComponent<BuildingButton>(); }
    // Only queues the event; the button reacts when a frame runs, so a press needs a Run after it
    // to show any effect.
    void Press(int finger = 0) { platform::QueuePress(*engine, Button(), finger); }
    void Release(int finger = 0) { platform::QueueRelease(*engine, Button(), finger); }
    // Goes through the whole record and clears nothing, so a test with several presses compares
    // the count before and after.
    int Count(Pulse pulse) const
    {
        int count = 0;
        for (Pulse p : haptics.Pulses())
            count += p == pulse ? 1 : 0;
        return count;
    }
    // Every build ends with a selection pulse.
    int Builds() const { return Count(Pulse::Selection); }

    /// Runs frames for `seconds`, writing down the scene time of every build.
    void Run(double seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame, so 0.48 s gives 48 frames even
        // if the division lands just below 48. Zero seconds run no frame at all.
        const int frames = static_cast<int>(seconds / Frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The count is taken around each single frame, so a build gets the time of the frame
            // that made it, and two builds in one frame would be stored as two equal times.
            const int before = Builds();
            engine->RunFrame(Frame);
            for (int k = before; k < Builds(); ++k)
                buildTimes.push_back(scene().Time());
        }
    }

    /// The build times so far, counted from the first.
    std::vector<double> FromFirstBuild() const
    {
        // With no builds the loop body does not run, so front() is not called on an empty vector.
        std::vector<double> times;
        for (double t : buildTimes)
            times.push_back(t - buildTimes.front());
        return times;
    }

    UIController* ui = nullptr;
    BuildingMode* mode = nullptr;
    // Filled by Run alone. Clearing it makes the next build the new zero of FromFirstBuild.
    std::vector<double> buildTimes;
};

TEST_F(BuildingButtonTest, AHeldButtonBuildsFasterAndFasterDownToTwentyASecond)
{
    Press();
    // The first build falls on the first frame, so 300 frames reach 2.99 s after it: the build at
    // 2.95 is the last, and the one due at 3.00 is not made.
    Run(3.0);
    Release();
    // A build after the finger is lifted would be stored here and make the count below too large.
    Run(1.0);
    // The waits run 0.24, 0.23, ... 0.06 s, then stay at 0.05 s.
    const std::vector<double> expected = {0, 0.24, 0.47, 0.69, 0.90, 1.10, 1.29, 1.47, 1.64, 1.80, 1.95, 2.09, 2.22,
        2.34, 2.45, 2.55, 2.64, 2.72, 2.79, 2.85, 2.90, 2.95};
    const std::vector<double> times = FromFirstBuild();
    ASSERT_EQ(times.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(times[i], expected[i], 1e-6) << "build " << i + 1;
}

TEST_F(BuildingButtonTest, AShortPressBuildsOnceAndEachNewHoldStartsSlow)
{
    // The three holds end before the first wait of 0.24 s. With 0.0 both press and release are
    // queued before a frame runs, and that still has to build once.
    for (double held : {0.0, 0.1, 0.23}) {
        const int before = Builds();
        Press();
        Run(held);
        Release();
        Run(0.5);
        EXPECT_EQ(Builds() - before, 1) << "held " << held << " s";
    }

    // This hold builds at 0, 0.24, 0.47, 0.69 and 0.90 s, so its next wait would be 0.20 s. The
    // second hold must go back to 0.24 s.
    Press();
    Run(1.0);
    Release();
    Run(0.5);
    buildTimes.clear();
    Press();
    Run(0.3);
    ASSERT_EQ(buildTimes.size(), 2u);
    EXPECT_NEAR(FromFirstBuild()[1], 0.24, 1e-6);
}

TEST_F(BuildingButtonTest, FinishingAGroupStopsTheHoldAndThePanelStepsAsideWhileTheGroupIsShown)
{
    Profile::SetBuildGroupIndex(0);
    Press();
    // The 48 frames reach 0.47 s after the first build, just enough for builds at 0, 0.24 and 0.47
    // s.
    Run(0.48);
    // The third build finished the group: its spin reward stopped the hold.
    ASSERT_EQ(Builds(), 3);
    EXPECT_TRUE(ui->IsBuildingSpinReward);
    EXPECT_FALSE(Hold().IsBuilding);
    Release();
    Run(0.1);
    EXPECT_FALSE(mode->Info->ActiveSelf()) << "the panel is out of the way while the group is framed";

    Run(UIController::GroupFramingSeconds);
    EXPECT_TRUE(mode->Info->ActiveSelf());
    EXPECT_TRUE(ui->SpinPrizeMenu->ActiveSelf());
    EXPECT_TRUE(Hold().IsControl);
    // Once the reward menu is up the button takes presses again, so a new press gives the fourth
    // build.
    Press();
    Run(0.01);
    EXPECT_EQ(Builds(), 4);
    Release();
}

TEST_F(BuildingButtonTest, AFingerKeptDownThroughAStopMustBeLiftedAndPressedAgain)
{
    Press();
    Run(0.5);
    const int atStop = Builds();
    // Stops the hold from outside while the finger stays down; neither the wait that follows nor
    // the lift may build.
    ui->StopBuild();
    Run(1.0);
    EXPECT_EQ(Builds(), atStop);

    Release();
    Run(0.3);
    EXPECT_EQ(Builds(), atStop);
    Press();
    Run(0.01);
    EXPECT_EQ(Builds(), atStop + 1);
    Release();
}

TEST_F(BuildingButtonTest, RunningOutOfCoinsStopsTheHoldWithoutAnotherRequest)
{
    // At 10 coins each, 25 coins pay for two builds and leave 5. A hold that went on would ask
    // eight times in 1.5 s.
    Profile::SetMoney(25);
    Press();
    Run(1.5);
    EXPECT_EQ(Builds(), 2);
    EXPECT_EQ(Profile::money(), 5);
    EXPECT_TRUE(ui->NoCoinsMenu->ActiveSelf());
    // One refused request, one pulse; the hold asked nothing more.
    EXPECT_EQ(Count(Pulse::Medium), 1);
    EXPECT_FALSE(Hold().IsBuilding);
}

TEST_F(BuildingButtonTest, LeavingTheViewMidHoldLeavesTheButtonReadyForTheNextPress)
{
    Press();
    Run(0.3);
    mode->SetInfo(false);
    Run(0.5);
    mode->SetInfo(true);
    const int before = Builds();
    // Finger 0 went down before the view was left and was not released, so a second finger must be
    // able to start a build by itself.
    Press(1);
    Run(0.01);
    EXPECT_EQ(Builds(), before + 1);
}

TEST_F(BuildingButtonTest, TheButtonShowsThePriceAndWhetherTheCoinsCoverIt)
{
    struct Case {
        std::int32_t money;
        std::int32_t price;
        bool usual;
        const char* text;
    };
    // The first four rows sit on both sides of the price: equal coins cover it, one coin less does
    // not. From 1000 the text turns to thousands with one decimal, so 12345 reads 12.3K.
    const Case cases[] = {
        {1000, 1000, true, "1.0K"},
        {999, 1000, false, "1.0K"},
        {999, 999, true, "999"},
        {998, 999, false, "999"},
        {20000, 12345, true, "12.3K"},
    };
    for (const Case& c : cases) {
        Profile::SetMoney(c.money);
        mode->SetBuildingButtonState(c.price);
        EXPECT_EQ(mode->BuildButtonImage->Picture == mode->ButtonImageUsual, c.usual) << c.money << " for " << c.price;
        EXPECT_EQ(mode->BuildButtonImage->Picture == mode->ButtonImageNotAviliable, !c.usual);
        EXPECT_EQ(mode->BuildingCostTxt->Text, c.text);
        EXPECT_TRUE(mode->GoldCoin->ActiveSelf());
        EXPECT_FALSE(mode->Galka->ActiveSelf());
    }

    mode->SetGroupCount(3, 12);
    EXPECT_EQ(mode->GroupCountTxt->Text, "3 / 12");
    EXPECT_EQ(mode->BuildingSlider->Max(), 12.0f);
    EXPECT_EQ(mode->BuildingSlider->Value(), 3.0f);

    // A full group shows the tick and the usual face, whatever the balance.
    Profile::SetMoney(0);
    // Takes no count: the 12 comes from the SetGroupCount call above, so that call has to be made
    // first.
    mode->SetButtonStateEndGroup();
    EXPECT_EQ(mode->GroupCountTxt->Text, "12 / 12");
    EXPECT_EQ(mode->BuildingSlider->Value(), 12.0f);
    EXPECT_TRUE(mode->BuildButtonImage->Picture == mode->ButtonImageUsual);
    EXPECT_EQ(mode->BuildingCostTxt->Text, "");
    EXPECT_TRUE(mode->Galka->ActiveSelf());
    EXPECT_FALSE(mode->GoldCoin->ActiveSelf());
}

TEST_F(BuildingButtonTest, EmptyPicturesHideTheirSlotsForGood)
{
    const Picture a = Picture::Of(Pictogram::Home), b = Picture::Of(Pictogram::Star);
    const Picture c = Picture::Of(Pictogram::Hammer), d = Picture::Of(Pictogram::Lock);
    // Looks at the image's parent, the frame around it, since that is what gets hidden.
    const auto frameShown = [this](int slot) {
        return mode->BuldingGroupImages[static_cast<size_t>(slot)]->GetNode().Parent()->Object().ActiveSelf();
    };

    mode->SetGroupImage(a, b, c, Picture{});
    // The first call hid slot 3 and this one hides slot 2 as well. The full set in the next call
    // fills slots 0 and 1 but must not bring the other two back.
    mode->SetGroupImage(b, c, Picture{}, Picture{});
    mode->SetGroupImage(a, b, c, d);
    EXPECT_TRUE(mode->BuldingGroupImages[0]->Picture == a);
    EXPECT_TRUE(mode->BuldingGroupImages[1]->Picture == b);
    EXPECT_TRUE(frameShown(0));
    EXPECT_TRUE(frameShown(1));
    EXPECT_FALSE(frameShown(2));
    EXPECT_FALSE(frameShown(3));
}

} // namespace
