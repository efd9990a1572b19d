/*
 * Keeps the row of icons in step with the profile's shield count. SetSheeldDisplay redraws the
 * whole row; AddSheeld and MinusSheeld switch one icon and rely on the others being right.
 */
#include "game/ui/SheeldModule.h"

#include "game/state/Profile.h"
#include "game/state/SharedRules.h"
#include "platform/core/Assert.h"
#include "platform/core/SceneObject.h"

// A player never holds more shields than the display has places for.
void SheeldModule::SetSheeldDisplay()
{
    for (platform::SceneObject* icon : Sheelds)
        icon->SetActive(false);
    // Cut before the loop: with three icons, a count of 5 would fail the assertion at Icon(3).
    if (Profile::sheeld() > rules::MaxSheeld)
        Profile::SetSheeld(rules::MaxSheeld);
    for (int i = 0; i < Profile::sheeld(); ++i)
        Icon(i).SetActive(true);
}

void SheeldModule::AddSheeld()
{
    Icon(Profile::sheeld() - 1).SetActive(true);
}

void SheeldModule::MinusSheeld()
{
    // Going from 2 shields to 1 dims icon 1, the second.
    Icon(Profile::sheeld()).SetActive(false);
}

platform::SceneObject& SheeldModule::Icon(int index) const
{
    RH_ASSERT(index >= 0 && index < static_cast<int>(Sheelds.size()),
        "SheeldModule: no shield icon for this count; give the display three icons and change Sheeld by one");
    return *Sheelds[static_cast<size_t>(index)];
}
