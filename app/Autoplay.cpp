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
constexpr double CalendarEvery = 3600.0;

// The control named `name` when a finger could press it now: shown, and a button that takes presses.
platform::SceneObject* Reachable(platform::Scene& scene, const std::string& name)
{
    platform::SceneObject* control = platform::FindControl(scene, name);
    if (!control || !control->ActiveInHierarchy())
        return nullptr;
    if (auto* button = control->GetComponent<platform::Button>(); button && !button->Interactable())
        return nullptr;
    return control;
}

bool Shown(platform::Scene& scene, const char* name)
{
    platform::SceneObject* object = scene.Find(name);
    return object && object->ActiveInHierarchy();
}

} // namespace

void Autoplay::BeforeFrame(platform::Engine& engine, double runSeconds)
{
    if (runSeconds < m_nextLook)
        return;
    m_nextLook = runSeconds + LookEvery;
    platform::Scene& scene = engine.ActiveScene();
    auto tap = [&](const std::string& name) {
        if (platform::SceneObject* control = Reachable(scene, name)) {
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
             "SheeldPizeMenuClose", "NextHouseButton", "HouseCompleteMenuClose"})
        if (tap(close))
            return;
    // The calendar: try each day once, the one that can be claimed pays, then close it.
    if (Shown(scene, "DailyRewardMenu")) {
        if (m_calendarDay < 7)
            tap("RewardButton" + std::to_string(m_calendarDay++));
        else
            tap("DailyRewardMenuClose");
        return;
    }
    m_calendarDay = 0;
    // A look at the calendar now and then: a day's reward comes once a day.
    if (runSeconds >= m_nextCalendar && tap("CalendarButton")) {
        m_nextCalendar = runSeconds + CalendarEvery;
        return;
    }

    // A mini-game: any target will do.
    if (Reachable(scene, "Aim0")) {
        int targets = 0;
        while (platform::FindControl(scene, "Aim" + std::to_string(targets)))
            ++targets;
        tap("Aim" + std::to_string(m_random.Range(0, targets)));
        return;
    }

    // The main scene: build while the coins cover the price, else roll while spins last.
    const bool building = Shown(scene, "BuildButton");
    const bool rolling = Shown(scene, "RollButton");
    if (building && Profile::money() >= Profile::cost() && tap("BuildButton"))
        return;
    if (rolling && Profile::spins() > 0 && tap("RollButton"))
        return;
    if (building && Profile::spins() > 0)
        tap("DiceViewButton");
    else if (rolling && Profile::money() >= Profile::cost())
        tap("BuildingViewButton");
}

} // namespace app
