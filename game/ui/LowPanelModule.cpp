/*
 * Passes a view switch to the hub, then swaps which of the two buttons can be pressed, leaving one
 * usable.
 */
#include "game/ui/LowPanelModule.h"

#include "game/ui/UIController.h"
#include "platform/ui/Button.h"

void LowPanelModule::SetBuldingMode()
{
    uIController->SetBuldingMode();
    diceButton->SetInteractable(true);
    buildingButton->SetInteractable(false);
}

void LowPanelModule::SetDiceMode()
{
    uIController->SetDiceMode();
    diceButton->SetInteractable(false);
    buildingButton->SetInteractable(true);
}
