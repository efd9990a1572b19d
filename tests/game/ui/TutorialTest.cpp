/*
 * Plays the tutorial against a small hand-built scene and checks which hints show and which step
 * keys reach the settings store. Start puts the profile and stored keys in place, boots the scene
 * through BuildScene and then initialises the calendar and the tutorial. After that the tests call
 * the fixture's event helpers in the order the hub would, and compare the results of Shown and
 * KeysWritten with whole expected sets. Taps are checked through the shared click counts, which
 * the buttons raise under their own object names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/state/Profile.h"
#include "game/ui/DailyRewardModule.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIController.h"
#include "platform/core/CoreFixture.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/UiQuery.h"
#include "scenes/Props.h"
#include "scenes/Tutorial.h"

namespace {

using Names = std::set<std::string>;

// Every hint the tutorial switches, by the name of its object; the dice tab's locked look counts as one.
const std::vector<std::string> AllHints{"HoldToBuildObject", "GetSpinPrizeHand", "HandToRoll", "GoToBuildOrDiceTxt",
    "CalendarButton", "HandCalendarButton", "HandGetDailyButton", "DiceViewButtonLocked"};

// KeysWritten looks for these keys alone, so a new tutorial step needs its key added here to be
// noticed.
const std::vector<std::string> AllKeys{"Step1DiceEnabled", "Step2DiceEnabled", "GoToDiceModeStep",
    "GoToBuildingModeStep", "EnableHandCalendarButton", "EnableHandGetDailyButton"};

/// The controls the hints point at, laid out roughly as in the main scene, with the hub's menus that close
/// them and a calendar with its first day; the tutorial is added on top, as the main scene does last.
class TutorialTest : public core_test::CoreFixture {
protected:
    // Missing leaves out both the calendar button and the daily reward module.
    enum class Calendar { Present, Missing };

    // The roll count and the keys must be in place before the tutorial initialises, because what
    // it shows at a scene start depends on them. Keys are added to the store one by one; a test
    // that starts several times replaces the store itself in between.
    void Start(Calendar calendar = Calendar::Present, std::int32_t diceLevel = 0, const Names& keys = {})
    {
        Profile::ResetToDefaults();
        Profile::SetDiceLvl(diceLevel);
        for (const std::string& key : keys)
            store.SetInt(key, 1);
        // The calendar choice is captured by value, since the fixture keeps this function after
        // Start has returned.
        build = [this, calendar](platform::Scene& s) { BuildScene(s, calendar); };
        engine.reset(); // one engine at a time
        clicks.clear();
        Boot();
        Frames(1);
        // The hub's start-up: the calendar works out its open day, then the tutorial starts.
        if (ui->dailyRewardModule)
            ui->dailyRewardModule->Initizalization();
        tutorial->Initialization();
    }

    // The name is copied into the handler, so clicks can be looked up by the same name as the
    // object. A button never tapped reads as 0.
    platform::Button& AddCountedButton(platform::Scene& s, const std::string& name, platform::SceneObject& parent,
        glm::vec2 anchor, glm::vec2 offset, glm::vec2 size)
    {
        platform::Button& button = scenes::AddButton(s, name, parent, anchor, offset, size, "", scenes::Rgb(0x66bb6a));
        button.OnClick = [this, name] { ++clicks[name]; };
        return button;
    }

    // A plain backdrop that takes no raycasts, so a tap on it is not kept from the controls.
    platform::SceneObject& AddBox(platform::Scene& s, const std::string& name, platform::SceneObject& parent,
        glm::vec2 anchor, glm::vec2 offset, glm::vec2 size)
    {
        platform::Image& box = scenes::AddPanel(s, name, parent, anchor, offset, size, scenes::Rgb(0xfffbf2));
        box.RaycastTarget = false;
        return box.Object();
    }

    // The tutorial goes in after the controls it points at, and the three menus are hidden only
    // once it has been added. The pointers kept in the fixture are set here, so each new Start
    // replaces them.
    void BuildScene(platform::Scene& s, Calendar calendar)
    {
        platform::SceneObject& canvas = scenes::AddCanvas(s);
        ui = &canvas.AddComponent<UIController>();

        platform::SceneObject& building = AddBox(s, "BuildingInfo", canvas, {0.5f, 1.0f}, {0, -230}, {1040, 500});
        AddCountedButton(s, "BuildButton", building, {0, 0}, {30, 306}, {980, 170});
        platform::SceneObject& dice = AddBox(s, "DiceInfo", canvas, {0.5f, 1.0f}, {0, -220}, {1080, 480});
        AddCountedButton(s, "RollButton", dice, {0.5f, 0}, {0, 118}, {330, 350});

        platform::SceneObject& bar = AddBox(s, "LowPanel", canvas, {0.5f, 1.0f}, {0, 0}, {1080, 220});
        AddCountedButton(s, "BuildingViewButton", bar, {0.5f, 0.5f}, {-262, 0}, {480, 150});
        diceTab = &scenes::AddButton(
            s, "DiceViewButton", bar, {0.5f, 0.5f}, {262, 0}, {480, 150}, "DICE", scenes::Rgb(0x66bb6a));
        // This tab has a caption, which AddCountedButton does not offer, so its counting handler
        // is set by hand.
        diceTab->OnClick = [this] { ++clicks["DiceViewButton"]; };
        // The tab of the view on screen lights up; the other waits in a quiet colour, as in the game.
        diceTab->DisabledColour = diceTab->NormalColour;
        // Must follow the line above, which saves the lit colour as the disabled one before it is
        // overwritten here.
        diceTab->NormalColour = scenes::Rgb(0x5c4b80);

        ui->NoCoinsMenu = &AddBox(s, "NoCoinsMenu", canvas, {0.5f, 0.5f}, {0, 0}, {820, 760});
        ui->NoRollsMenu = &AddBox(s, "NoRollsMenu", canvas, {0.5f, 0.5f}, {0, 0}, {820, 760});
        ui->SpinPrizeMenu = &AddBox(s, "SpinPrizeMenu", canvas, {0.5f, 0.5f}, {0, 0}, {820, 760});
        AddCountedButton(s, "SpinPrizeMenuClose", *ui->SpinPrizeMenu, {0.5f, 1.0f}, {0, -40}, {440, 130});

        if (calendar == Calendar::Present) {
            AddCountedButton(s, "CalendarButton", canvas, {0, 0}, {932, 196}, {120, 120});
            auto& module = canvas.AddComponent<DailyRewardModule>();
            module.DailyRewardMenu = &AddBox(s, "DailyRewardMenu", canvas, {0.5f, 0.5f}, {0, 0}, {900, 1200});
            module.RewardButtons.push_back(
                &AddCountedButton(s, "RewardButton0", *module.DailyRewardMenu, {0, 0}, {60, 200}, {240, 260}));
            // Added right after its button, so both lists keep the same index for the same day.
            module.RewardButtonsImages.push_back(module.RewardButtons.back()->TargetImage);
            ui->dailyRewardModule = &module;
        }
        tutorial = &scenes::AddTutorial(s, canvas, *ui);
        for (platform::SceneObject* menu : {ui->NoCoinsMenu, ui->NoRollsMenu, ui->SpinPrizeMenu})
            menu->SetActive(false);
    }

    platform::SceneObject& Object(const std::string& name)
    {
        platform::SceneObject* found = platform::FindControl(scene(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // A hint that is not in the scene counts as not shown, so this also works for a scene without
    // a calendar.
    Names Shown()
    {
        Names shown;
        for (const std::string& name : AllHints)
            if (platform::SceneObject* hint = platform::FindControl(scene(), name); hint && hint->ActiveSelf())
                shown.insert(name);
        return shown;
    }

    // Checks the value as well as the presence: a key stored with anything but 1 fails here even
    // if the set of names is right.
    Names KeysWritten()
    {
        Names written;
        for (const std::string& key : AllKeys)
            if (store.HasKey(key)) {
                written.insert(key);
                EXPECT_EQ(store.GetInt(key), 1) << key;
            }
        return written;
    }

    platform::Rect CanvasRect(const std::string& name)
    {
        return Object(name).GetComponent<platform::RectNode>()->CanvasRect();
    }

    // The game events, as the hub and the calendar call the tutorial on them.
    void BuildCommand() { tutorial->DisabledHoldToBuildButton(); }
    // A refused press is still a press, so it ends the hold hint before it asks for the switch
    // hint. The argument is true for a refused build and false for a refused roll.
    void RefusedBuild()
    {
        tutorial->DisabledHoldToBuildButton();
        tutorial->ActiveHandDiceOrMode(true);
    }
    void RefusedRoll() { tutorial->ActiveHandDiceOrMode(false); }
    // The count goes up first, so the calendar check includes this roll. The tests expect nothing
    // at 40 and the calendar at 41.
    void RollGoesAhead()
    {
        Profile::SetDiceLvl(Profile::diceLevel() + 1);
        if (Profile::diceLevel() > TutorialManager::CalendarRolls)
            ui->EnableHandCalendarButton();
        tutorial->DisabledHandToRoll();
    }
    // The roll hand is requested on every visit; it is up to the tutorial to refuse it once a roll
    // has been made.
    void ToDiceView()
    {
        tutorial->GoToDiceMode();
        tutorial->EnabledHandToRoll();
    }
    void ToBuildingView() { tutorial->GoToBuidligMode(); }
    // Unlocks the dice tab and then asks for the spin hand, which no longer appears once
    // Step2DiceEnabled is stored.
    void GroupSpinRewardOpens()
    {
        tutorial->EnabledDiceButton();
        tutorial->EnabledSpinGetHand();
    }

    UIController* ui = nullptr;
    TutorialManager* tutorial = nullptr;
    platform::Button* diceTab = nullptr;
    std::map<std::string, int> clicks;
};

// One continuous play-through: each step starts from the hints and keys the step before it left,
// so the rows cannot be reordered or run alone.
TEST_F(TutorialTest, ANewPlayerMeetsEachHintAtItsEventAndEndsItForGoodOnlyByFollowingIt)
{
    Start();
    struct Step {
        const char* event;
        std::function<void()> act;
        Names shown;
        Names keys; // every key present after the step
    };
    // The expected key sets only grow, because a finished step stays stored.
    const Names step1{"Step1DiceEnabled"};
    const Names step2{"Step1DiceEnabled", "Step2DiceEnabled"};
    const Names toDice{"Step1DiceEnabled", "Step2DiceEnabled", "GoToDiceModeStep"};
    const Names views{"Step1DiceEnabled", "Step2DiceEnabled", "GoToDiceModeStep", "GoToBuildingModeStep"};
    Names calendar = views;
    calendar.insert("EnableHandCalendarButton");
    Names all = calendar;
    all.insert("EnableHandGetDailyButton");

    // Closing the no-coins or no-rolls menu hides the switch hint without storing a step, so it
    // can return at the next refusal. Changing view while the hint shows stores the step for that
    // direction, and changing view without it stores nothing. That is why going back to building
    // leaves toDice unchanged at first, and only the later switch after a refused roll gives
    // views.
    const std::vector<Step> steps{
        {"first start", [] {}, {"DiceViewButtonLocked", "HoldToBuildObject"}, {}},
        {"a build", [&] { BuildCommand(); }, {"DiceViewButtonLocked"}, {}},
        {"the first group's spin reward opens", [&] { GroupSpinRewardOpens(); }, {"GetSpinPrizeHand"}, step1},
        {"the spin reward closes", [&] { tutorial->DisabledSpinGetHand(); }, {}, step2},
        {"a refused build", [&] { RefusedBuild(); }, {"GoToBuildOrDiceTxt"}, step2},
        {"the no-coins menu closes", [&] { ui->CloseNoCoinsMenu(); }, {}, step2},
        {"another refused build", [&] { RefusedBuild(); }, {"GoToBuildOrDiceTxt"}, step2},
        {"the dice view, never rolled", [&] { ToDiceView(); }, {"HandToRoll"}, toDice},
        {"back to building, not under the hint", [&] { ToBuildingView(); }, {"HandToRoll"}, toDice},
        {"a refused build after the step", [&] { RefusedBuild(); }, {"HandToRoll"}, toDice},
        {"the dice view again", [&] { ToDiceView(); }, {"HandToRoll"}, toDice},
        {"the first roll", [&] { RollGoesAhead(); }, {}, toDice},
        {"building and dice after a roll", [&] { ToBuildingView(), ToDiceView(); }, {}, toDice},
        {"a refused roll", [&] { RefusedRoll(); }, {"GoToBuildOrDiceTxt"}, toDice},
        {"the no-rolls menu closes", [&] { ui->CloseRollsMenu(); }, {}, toDice},
        {"a refused roll, then the building view", [&] { RefusedRoll(), ToBuildingView(); }, {}, views},
        {"refusals after both steps", [&] { RefusedBuild(), RefusedRoll(); }, {}, views},
        {"a later group's spin reward", [&] { GroupSpinRewardOpens(); }, {}, views},
        {"rolls up to the 40th",
            [&] {
                // Rolls one at a time, so every count passes through the calendar check. The first
                // roll made the count 1, so this loop adds 39 more and stops at 40.
                while (Profile::diceLevel() < 40)
                    RollGoesAhead();
            },
            {}, views},
        {"the 41st roll", [&] { RollGoesAhead(); }, {"CalendarButton", "HandCalendarButton"}, views},
        {"the calendar opens", [&] { ui->DailyOpenMenu(); }, {"CalendarButton", "HandGetDailyButton"}, calendar},
        {"it opens again unclaimed", [&] { ui->DailyOpenMenu(); }, {"CalendarButton", "HandGetDailyButton"}, calendar},
        {"a day is claimed", [&] { ui->GetDailyReward(); }, {"CalendarButton"}, all},
        {"a later roll", [&] { RollGoesAhead(); }, {"CalendarButton"}, all},
        {"the calendar opens and claims again", [&] { ui->DailyOpenMenu(), ui->GetDailyReward(); }, {"CalendarButton"},
            all},
    };
    // Whole sets are compared, so a hint that lingers or a key stored too early fails just like a
    // missing one.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Shown(), step.shown) << step.event;
        EXPECT_EQ(KeysWritten(), step.keys) << step.event;
    }
}

// Covers starts from a stored state, where no event has happened yet in the scene.
TEST_F(TutorialTest, ASceneStartShowsWhatTheStoredStepsAndTheRollCountLeave)
{
    struct Case {
        const char* player;
        std::int32_t diceLevel;
        Names keys;
        Names shown;
    };
    // The dice tab unlocks by the Step1DiceEnabled key and not by the roll count: 12 rolls without
    // the key still start locked. The calendar button needs 41 rolls even if its key is stored,
    // while that key only keeps the hand away.
    const std::vector<Case> cases{
        {"first start", 0, {}, {"DiceViewButtonLocked", "HoldToBuildObject"}},
        {"built but never finished a group", 12, {"GoToDiceModeStep"}, {"DiceViewButtonLocked", "HoldToBuildObject"}},
        {"dice earned, 40 rolls", 40, {"Step1DiceEnabled"}, {}},
        {"41 rolls, calendar never opened", 41, {"Step1DiceEnabled"}, {"CalendarButton", "HandCalendarButton"}},
        {"41 rolls, calendar opened before", 41, {"Step1DiceEnabled", "EnableHandCalendarButton"}, {"CalendarButton"}},
        {"40 rolls, calendar opened before", 40, {"Step1DiceEnabled", "EnableHandCalendarButton"}, {}},
    };
    for (const Case& c : cases) {
        // An empty store for each case; otherwise keys from the case before would still count.
        store = platform::SettingsStore();
        Start(Calendar::Present, c.diceLevel, c.keys);
        EXPECT_EQ(Shown(), c.shown) << c.player;
        // The keys given to Start are also the ones expected afterwards.
        EXPECT_EQ(KeysWritten(), c.keys) << c.player << ": a scene start writes nothing";
    }
}

// Hides the button by hand, then makes the call a roll would make. At 60 rolls the count is met,
// so it is the stored key that keeps the call from showing the button again.
TEST_F(TutorialTest, AfterTheCalendarWasOpenedRollsLeaveItsButtonAsItIs)
{
    Start(Calendar::Present, 60, {"Step1DiceEnabled", "EnableHandCalendarButton"});
    Object("CalendarButton").SetActive(false);
    ui->EnableHandCalendarButton();
    EXPECT_FALSE(Object("CalendarButton").ActiveSelf());
    EXPECT_FALSE(Object("HandCalendarButton").ActiveSelf());
}

TEST_F(TutorialTest, TheSpinRewardHandNeverShowsOnceAnySpinRewardMenuWasClosed)
{
    // A calendar day or a quest tier closes the same menu, with no hand shown: that closing still counts.
    Start(Calendar::Present, 41, {"Step1DiceEnabled"});
    tutorial->DisabledSpinGetHand();
    EXPECT_TRUE(store.HasKey("Step2DiceEnabled"));
    // This would show the hand to a player without the key that the closing has just stored.
    tutorial->EnabledSpinGetHand();
    EXPECT_FALSE(Object("GetSpinPrizeHand").ActiveSelf());
}

TEST_F(TutorialTest, TheLockedDiceTabIsSeeThroughAndDeafUntilTheFirstGroupIsPaid)
{
    Start();
    platform::Image& face = *Object("DiceViewButton").GetComponent<platform::Image>();
    platform::SceneObject& caption = Object("DiceViewButtonCaption");
    // The bottom panel makes the tab pressable whenever the building view opens; the face must stay clear.
    diceTab->SetInteractable(true);
    // The tab was just made interactable, yet its face stays fully transparent and it does not
    // count as enabled.
    EXPECT_FLOAT_EQ(face.Colour().a, 0.0f);
    EXPECT_FALSE(diceTab->Enabled());
    EXPECT_FALSE(caption.ActiveSelf());
    EXPECT_TRUE(Object("DiceViewButtonLock").ActiveSelf());
    // The tap is only queued; the frames after it let the engine deliver it before the count is
    // read.
    platform::QueueTap(*engine, Object("DiceViewButton"));
    Frames(2);
    EXPECT_EQ(clicks["DiceViewButton"], 0);

    GroupSpinRewardOpens();
    EXPECT_TRUE(store.HasKey("Step1DiceEnabled"));
    EXPECT_FLOAT_EQ(face.Colour().a, 1.0f);
    // Compares red, green and blue alone, as the opacity is checked above. The colour is the
    // normal one that BuildScene gives the tab.
    EXPECT_EQ(glm::vec3(face.Colour()), glm::vec3(scenes::Rgb(0x5c4b80))) << "the quiet tab colour comes back";
    EXPECT_TRUE(caption.ActiveSelf());
    EXPECT_TRUE(Object("DiceViewButtonIcon").ActiveSelf());
    EXPECT_FALSE(Object("DiceViewButtonLock").ActiveSelf());
    platform::QueueTap(*engine, Object("DiceViewButton"));
    Frames(2);
    EXPECT_EQ(clicks["DiceViewButton"], 1);
    diceTab->SetInteractable(false);
    EXPECT_FLOAT_EQ(face.Colour().a, 1.0f) << "the selected tab shows opaque";
}

// Turns on every pointing hand directly instead of through its event, then goes through them pair
// by pair. Each hint's centre must lie inside its control, its hand must move, and a tap on the
// control must still get through.
TEST_F(TutorialTest, EachHandTouchesItsControlTapsInALoopAndLeavesTheTapsToTheControl)
{
    Start();
    tutorial->EnabledDiceButton(); // the locked tab's look is not a hint that points
    EXPECT_EQ(ui->tutorialManager, tutorial);
    // The menus and the calendar button are opened first, because controls inside hidden objects
    // could not take the taps below.
    ui->SpinPrizeMenu->SetActive(true);
    Object("CalendarButton").SetActive(true);
    ui->dailyRewardModule->DailyRewardMenu->SetActive(true);
    const std::vector<std::pair<std::string, std::string>> hands{{"HoldToBuildObject", "BuildButton"},
        {"GetSpinPrizeHand", "SpinPrizeMenuClose"}, {"HandToRoll", "RollButton"},
        {"HandCalendarButton", "CalendarButton"}, {"HandGetDailyButton", "RewardButton0"},
        {"HandDiceButton", "DiceViewButton"}};
    for (const auto& [hint, control] : hands)
        Object(hint).SetActive(true);
    Frames(1);
    for (const auto& [hint, control] : hands) {
        // The two views share the lower third of the screen; only the one of the hint shows.
        Object("BuildingInfo").SetActive(hint == "HoldToBuildObject");
        // For a hint that belongs to neither view, both are hidden.
        Object("DiceInfo").SetActive(hint == "HandToRoll");
        Frames(1);
        // A hint's centre is where its fingertip rests.
        EXPECT_TRUE(CanvasRect(control).Contains(CanvasRect(hint).Center())) << hint;
        platform::Node& hand = Object(hint + "Hand").GetNode();
        // A copy of the position, so the comparison after 20 frames is against the old place.
        const glm::vec3 before = hand.LocalPosition();
        Frames(20);
        EXPECT_NE(hand.LocalPosition(), before) << hint << " taps";
        platform::QueueTap(*engine, Object(control));
        Frames(2);
        // Exactly one: each control is tapped once in this test, so a lost tap and a doubled one
        // both fail.
        EXPECT_EQ(clicks[control], 1) << hint << " must not swallow the tap";
    }

    Object("GoToBuildOrDiceTxt").SetActive(true);
    const platform::Rect bar = CanvasRect("LowPanel");
    // The switch hint spans the window; its fingertip is its pointer's centre.
    const glm::vec2 tip = CanvasRect("GoToBuildOrDicePointer").Center();
    EXPECT_TRUE(bar.Contains(tip)) << "the switch hint points at the tabs";
    platform::QueueTap(*engine, Object("BuildingViewButton"));
    Frames(2);
    EXPECT_EQ(clicks["BuildingViewButton"], 1);
}

// Without the calendar the tutorial has no button to attach to and no reward to point at, but the
// calendar hand still shows at 41 rolls.
TEST_F(TutorialTest, WithoutACalendarButtonItsHandWaitsAtTheRightEdgeAndTheRestStillWorks)
{
    Start(Calendar::Missing, 41, {"Step1DiceEnabled"});
    EXPECT_EQ(tutorial->CallendarButton, nullptr);
    EXPECT_EQ(tutorial->HandGetDailyButton, nullptr);
    EXPECT_TRUE(Object("HandCalendarButton").ActiveSelf());
    const glm::vec2 tip = CanvasRect("HandCalendarButton").Center();
    // The tolerances accept x from 960 to 1040 and y from 240 to 280.
    EXPECT_NEAR(tip.x, 1000.0f, 40.0f);
    EXPECT_NEAR(tip.y, 260.0f, 20.0f);
    ui->DailyOpenMenu();
    ui->GetDailyReward();
    // Opening the calendar still stores its step without a module, while claiming a day stores
    // nothing.
    EXPECT_EQ(KeysWritten(), (Names{"Step1DiceEnabled", "EnableHandCalendarButton"}));
}

} // namespace
