#include "app/Autoplay.h"

#include <string>

#include "game/state/Profile.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"

namespace app {

namespace {

// It looks 4 times a second: quick enough to keep a hold-free game moving, slow enough to see it play.
constexpr double LookEvery = 0.25;
constexpr int CalendarDays = 7;

bool Shown(platform::Scene& scene, const char* name)
{
    platform::SceneObject* object = scene.Find(name);
    return object && object->ActiveInHierarchy();
}

// The calendar's day that can be claimed now, or -1. The calendar works out at the scene's start which day
// is ready and makes that day's button, and only that one, take presses; the menu itself may be closed.
int ClaimableDay(platform::Scene& scene)
{
    for (int day = 0; day < CalendarDays; ++day) {
        platform::SceneObject* control = platform::FindControl(scene, "RewardButton" + std::to_string(day));
        auto* button = control ? control->GetComponent<platform::Button>() : nullptr;
        if (button && button->Interactable())
            return day;
    }
    return -1;
}

// The groups of the house are the children of its detailed part; past the last one the house is done.
bool HouseFinished(platform::Scene& scene)
{
    platform::SceneObject* groups = scene.Find("HouseGroups");
    return groups && Profile::buildGroupIndex() >= groups->GetNode().ChildCount();
}

} // namespace

void Autoplay::BeforeFrame(platform::Engine& engine, double runSeconds)
{
    if (runSeconds < m_nextLook)
        return;
    m_nextLook = runSeconds + LookEvery;
    platform::Scene& scene = engine.ActiveScene();
    // A tap counts only when it would land: a control under a blocker, a menu or a fade is not tapped at all.
    auto tap = [&](const std::string& name) {
        if (platform::SceneObject* control = platform::ReachableControl(scene, name)) {
            platform::QueueTap(engine, *control);
            return true;
        }
        return false;
    };

    // A scene change or a roll in progress: wait, as a player would.
    if (Shown(scene, "BlackoutOn") || Shown(scene, "UIBlocker"))
        return;

    // Rewards first: they are what the player came for.
    // A finished house leads on to the next one down the street.
    for (const char* close : {"SpinPrizeMenuClose", "MoneyPrizeMenuClose", "NoCoinsMenuClose", "NoRollsMenuClose",
             "SheeldPizeMenuClose", "TheasureHunterPrizeMenuClose", "AttackPrizeMenuClose", "NextHouseButton"})
        if (tap(close))
            return;
    // The calendar: the day that is ready, then close it. A day is ready at most once a scene start.
    const int day = ClaimableDay(scene);
    if (Shown(scene, "DailyRewardMenu")) {
        if (day < 0 || !tap("RewardButton" + std::to_string(day)))
            tap("DailyRewardMenuClose");
        return;
    }
    if (day >= 0 && tap("CalendarButton"))
        return;

    // A mini-game: any target will do.
    if (platform::ReachableControl(scene, "Aim0")) {
        int targets = 0;
        while (platform::FindControl(scene, "Aim" + std::to_string(targets)))
            ++targets;
        tap("Aim" + std::to_string(m_random.Range(0, targets)));
        return;
    }

    // The main scene: build while the coins cover the price, else roll while spins last. A finished house
    // has no build button left: from then on the bot only rolls.
    const bool canBuild = !HouseFinished(scene) && Profile::money() >= Profile::cost();
    const bool rolling = Shown(scene, "RollButton");
    if (canBuild && Shown(scene, "BuildButton") && tap("BuildButton"))
        return;
    if (rolling && Profile::spins() > 0 && tap("RollButton"))
        return;
    if (canBuild && rolling)
        tap("BuildingViewButton");
    else if (!rolling && Profile::spins() > 0)
        tap("DiceViewButton");
}

} // namespace app
