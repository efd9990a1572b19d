/*
 * Starts the scene's mode and, in building mode, carries the house from one saved object to the
 * next. The place is kept in Profile as a group index, an object index and the price of the next
 * object. StartHouse rebuilds the house from that place, Bulid pays for and shows the next object
 * and moves the place on, and SetGroup brings up the group the place now names. House and
 * houseController must belong together, as the same group index is used on the house's nodes and
 * on the controller's table.
 */
#include "game/flow/GameController.h"

#include <algorithm>

#include "game/building/BuildCost.h"
#include "game/building/BuildingMode.h"
#include "game/building/HouseController.h"
#include "game/building/SpawnSC.h"
#include "game/building/SpawnSizeSC.h"
#include "game/building/StreetController.h"
#include "game/camera/CameraController.h"
#include "game/data/Sounds.h"
#include "game/dice/DiceController.h"
#include "game/dice/DiceOfflineController.h"
#include "game/minigames/CharacterControllerTH.h"
#include "game/minigames/THCameraController.h"
#include "game/state/PlayerSettings.h"
#include "game/state/Profile.h"
#include "game/state/SharedRules.h"
#include "game/ui/Feedback.h"
#include "platform/audio/Audio.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/store/SettingsStore.h"

void GameController::Initialization()
{
    switch (mode) {
    case Mode::AttackMode:
        feedback->SetTHInfo(false);
        StartSequence("AttackModeIE", AttackModeIE());
        break;
    case Mode::TreasureHunt:
        feedback->SetTHInfo(false);
        characterControllerTH->SetStartState();
        tHCameraController->SetCamState("StartProhodka");
        StartSequence("TreasureHuntIE", TreasureHuntIE());
        break;
    case Mode::Building:
        // The camera is initialised before StartHouse, which already sets its height. The pending
        // prize is paid last, when the house and its view are back in place.
        cameraController->Initialization();
        StartHouse();
        diceOfflineController->Initialization();
        diceController->PayPendingPrize();
        break;
    }
    // Any other stored value starts nothing.
}

void GameController::Roll()
{
    diceController->Roll();
}

void GameController::SetBuldingMode()
{
    cameraController->ResetVoid();
    // This and SetDiceMode are mirror images: after either call one of the two objects is active
    // and the other is not.
    DiceObject->SetActive(false);
    MainCameraObject->SetActive(true);
}

void GameController::SetDiceMode()
{
    DiceObject->SetActive(true);
    MainCameraObject->SetActive(false);
}

void GameController::AnalyticsLevelStarted()
{
    // Levels count on across the street: with 5 levels before this house and group index 2, the
    // sequence gets 7 and reports level 8. The number is worked out now, so a long wait for
    // analytics still reports the level that was started.
    const int levelsBefore = streetController ? streetController->levelsBefore() : 0;
    StartSequence("AnalyticsLevelStartedIE", AnalyticsLevelStartedIE(levelsBefore + Profile::buildGroupIndex()));
}

void GameController::AnalyticsLevelCompleted()
{
    StartSequence("AnalyticsLevelCompletedIE", AnalyticsLevelCompletedIE());
}

// Several of these may wait at once, so none stops its own name: each run just ends after its event.
platform::Sequence GameController::AnalyticsLevelStartedIE(int Index)
{
    platform::Analytics& analytics = GetEngine().GetAnalytics();
    co_await platform::WaitUntil([&analytics] { return analytics.IsInitialized(); });
    analytics.LevelStarted(Index + 1);
}

void GameController::BuildOn(const StreetPlot& plot)
{
    // The node and its controller change together, since a group index read from one is used on
    // the other.
    House = plot.House;
    houseController = plot.houseController;
    feedback->ShowHouse(*plot.House);
}

platform::Sequence GameController::AnalyticsLevelCompletedIE()
{
    platform::Analytics& analytics = GetEngine().GetAnalytics();
    co_await platform::WaitUntil([&analytics] { return analytics.IsInitialized(); });
    analytics.LevelCompleted();
}

namespace {

// The house's two halves: child 0 holds the detailed groups, child 1 their simplified forms.
platform::Node& DetailedGroups(platform::Node& house)
{
    return house.Child(0);
}

platform::Node& SimplifiedGroups(platform::Node& house)
{
    return house.Child(1);
}

void ShowObjects(platform::Node& group, int count)
{
    // A count above the number of children shows them all instead of reaching past the last one.
    for (int k = 0; k < std::min(count, group.ChildCount()); ++k)
        group.Child(k).Object().SetActive(true);
}

// A finished group shows as its simplified form when optimising and the group has one.
void ShowFinishedGroup(platform::Node& house, int g, bool optimization)
{
    // Both halves are indexed by the same g, so the simplified half needs a child for each
    // finished group, even an empty one. An empty one means there is no simplified form, and the
    // detailed objects are shown.
    platform::Node& detailed = DetailedGroups(house).Child(g);
    platform::Node& simplified = SimplifiedGroups(house).Child(g);
    if (optimization && simplified.ChildCount() > 0) {
        detailed.Object().SetActive(false);
        simplified.Object().SetActive(true);
    } else {
        ShowObjects(detailed, detailed.ChildCount());
    }
}

} // namespace

void GameController::Bulid()
{
    // Kept in a local because the saved index moves on below, while the spins and the next start
    // cost are still looked up from the group just built in.
    const int group = Profile::buildGroupIndex();
    platform::Node& groups = DetailedGroups(*House);
    // A finished house has a group index equal to its number of groups, for which there is no
    // child to build in.
    RH_ASSERT(group >= 0 && group < groups.ChildCount(),
        "GameController::Bulid: the house is finished; the building panel must be gone before this is called");
    // The old balance is read before the price is taken, so the feedback gets the amount from
    // before the purchase. The price must be taken before SetCost replaces it further down.
    const std::int32_t before = Profile::money();
    Profile::AddMoney(-Profile::cost());
    feedback->MoneyToString(before);

    platform::Node& groupNode = groups.Child(group);
    platform::SceneObject& object = groupNode.Child(Profile::buildObjectIndex()).Object();
    // The animation puts the object in its starting pose before it shows.
    if (object.CompareTag("SizeSpawn")) {
        newSpawnSizeSC = SpawnHelperSize.Instantiate(GetScene()).GetComponent<SpawnSizeSC>();
        newSpawnSizeSC->StartVoid(object.GetNode());
    } else {
        newSpawnSC = SpawnHelperPadenie.Instantiate(GetScene()).GetComponent<SpawnSC>();
        newSpawnSC->StartVoid(object.GetNode());
    }
    object.SetActive(true);
    Profile::SetBuildObjectIndex(rules::Stepped(Profile::buildObjectIndex(), 1));

    const std::vector<BuildingGroup>& table = houseController->buildingsGroup();
    const int count = groupNode.ChildCount();
    // The object index is also the number of objects built, so in a group of 4 it reaches 4 once
    // the last object, index 3, is placed.
    if (Profile::buildObjectIndex() == count) {
        // The spins are paid now; the next group shows only once the player closes the reward menu.
        const std::int32_t spins = table[static_cast<size_t>(group)].spinValue();
        Profile::AddSpins(spins);
        feedback->SetSpinPrizeMenu(spins);
        GetEngine().GetAudio().Play(sounds::GroupFanfare, 0.8f);
        GetEngine().GetAudio().Duck(0.3f, 2.5f);
        // The place moves to the first object of the next group at once, while the screen waits
        // for SetGroup.
        Profile::SetBuildGroupIndex(group + 1);
        Profile::SetBuildObjectIndex(0);
        feedback->ShowGroupFull();
        // This entry exists even after the last group, because StartHouse asserts four table
        // entries more than the house has groups.
        Profile::SetCost(table[static_cast<size_t>(group + 1)].startCost());
        AnalyticsLevelCompleted();
    } else {
        // The new price is worked out from the one just paid, so prices build on each other within
        // a group until the next group's start cost replaces them.
        Profile::SetCost(NextBuildCost(Profile::cost(), table[static_cast<size_t>(group)].costCoef()));
        feedback->ShowGroupProgress(Profile::buildObjectIndex(), count);
    }
    // Finishing a group has put the index back to 0, so 1 here means the first object of a group
    // that still has more to build.
    if (Profile::buildObjectIndex() == 1)
        AnalyticsLevelStarted();
    player_settings::Haptics(GetEngine()).Selection();
}

void GameController::SetGroup()
{
    const std::vector<BuildingGroup>& table = houseController->buildingsGroup();
    platform::Node& groups = DetailedGroups(*House);
    const int group = Profile::buildGroupIndex();
    if (group < groups.ChildCount()) {
        // No bounds check is needed: the furthest look is 3 ahead of the last group, and the table
        // holds at least four entries past it.
        const auto entry
            = [&table, group](int ahead) -> const BuildingGroup& { return table[static_cast<size_t>(group + ahead)]; };
        cameraController->SetMooverVisota(entry(0).cameraVisotaY());
        feedback->ShowGroup(entry(0).name(), entry(0).buildingImage(), entry(1).buildingImage(),
            entry(2).buildingImage(), entry(3).buildingImage());
        feedback->ShowGroupProgress(Profile::buildObjectIndex(), groups.Child(group).ChildCount());
    } else {
        // The house is finished: the street celebrates it and offers the next one.
        buildingMode->DeactivePanel();
        if (streetController)
            streetController->HouseComplete();
    }
    // With group index 3 the group just finished is 2; for the first group this is -1 and nothing
    // is swapped. It also runs when the whole house is done, so the last group gets its simplified
    // form too.
    const int finished = group - 1;
    if (Optimization && finished >= 0 && finished < groups.ChildCount()) {
        platform::Node& simplified = SimplifiedGroups(*House).Child(finished);
        if (simplified.ChildCount() > 0) {
            groups.Child(finished).Object().SetActive(false);
            simplified.Object().SetActive(true);
        }
    }
}

// A save made with a bigger house than this one names groups or objects it does not have: the nearest
// place in this house is taken instead, with one line.
static void KeepBuildingInHouse(platform::Node& groups, platform::SettingsStore& store)
{
    const int group = Profile::buildGroupIndex();
    const int object = Profile::buildObjectIndex();
    // A group index equal to the number of groups is valid and means a finished house. In a house
    // of 5 groups, a saved group 7 object 3 becomes group 5 object 0, because a finished house
    // counts as having one object.
    const int soundGroup = std::min(group, groups.ChildCount());
    const int objects = soundGroup < groups.ChildCount() ? groups.Child(soundGroup).ChildCount() : 1;
    // The limit is the last object, not the count, so there is still one to build: object 9 in a
    // group of 4 becomes 3.
    const int soundObject = std::min(object, objects - 1);
    if (soundGroup == group && soundObject == object)
        return;
    store.Tell(store.FilePath().string() + ": the saved building place, group " + std::to_string(group) + " object "
        + std::to_string(object) + ", is not in this house of " + std::to_string(groups.ChildCount())
        + " groups; took group " + std::to_string(soundGroup) + " object " + std::to_string(soundObject));
    Profile::SetBuildGroupIndex(soundGroup);
    Profile::SetBuildObjectIndex(soundObject);
}

// The house as the saved progress left it, with its view, camera height and panel; a saved place this
// house does not have is first brought into it, so the next build has an object to build.
void GameController::StartHouse()
{
    // Runs before House is first read, so a house set through BuildOn by then is the one restored.
    if (streetController)
        streetController->Initialization();
    platform::Node& groups = DetailedGroups(*House);
    KeepBuildingInHouse(groups, GetEngine().Store());
    const int groupCount = groups.ChildCount();
    const std::vector<BuildingGroup>& table = houseController->buildingsGroup();
    RH_ASSERT(table.size() >= static_cast<size_t>(groupCount) + 4,
        "GameController::StartHouse: the group table needs four entries more than the house has groups");
    // Stands in for an entry outside the table, such as one asked for with a negative index. For a
    // finished house the furthest look, groupCount + 3, is still inside the size asserted above.
    const BuildingGroup none;
    const int built = Profile::buildGroupIndex();
    const auto entry = [&table, &none, built](int ahead) -> const BuildingGroup& {
        const int index = built + ahead;
        return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<size_t>(index)] : none;
    };

    // Everything is hidden first, so the result depends on the saved place and not on what the
    // scene had switched on.
    for (int g = 0; g < groupCount; ++g)
        for (int k = 0; k < groups.Child(g).ChildCount(); ++k)
            groups.Child(g).Child(k).Object().SetActive(false);
    for (int g = 0; g < std::min(built, groupCount); ++g)
        ShowFinishedGroup(*House, g, Optimization);

    feedback->OpenView(Profile::isWasDice() ? Feedback::View::Dice : Feedback::View::Building);

    // The index names the next object to build, so index 2 shows objects 0 and 1. A finished house
    // has no group in progress and skips this.
    if (built >= 0 && built < groupCount)
        ShowObjects(groups.Child(built), Profile::buildObjectIndex());
    cameraController->SetMooverVisota(entry(0).cameraVisotaY());
    feedback->ShowGroup(entry(0).name(), entry(0).buildingImage(), entry(1).buildingImage(), entry(2).buildingImage(),
        entry(3).buildingImage());
    if (built < groupCount) {
        feedback->ShowGroupProgress(Profile::buildObjectIndex(), built >= 0 ? groups.Child(built).ChildCount() : 0);
    } else {
        // Nothing is left to build, so the panel goes, as in SetGroup. Unlike there, the street is
        // called only when it has a next house and CelebrateFinishedHouse is set.
        buildingMode->DeactivePanel();
        // A house finished before its next one was started: the card that starts it comes back.
        if (streetController && streetController->hasNextHouse() && CelebrateFinishedHouse)
            streetController->HouseComplete();
    }
}
