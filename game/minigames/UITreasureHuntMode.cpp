#include "game/minigames/UITreasureHuntMode.h"

#include "game/state/Profile.h"
#include "game/ui/UIController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

void UITreasureHuntMode::SetInfoState(bool State)
{
    Priceli->SetActive(State);
    ChooseTxt->SetActive(State);
}

void UITreasureHuntMode::TapAim(std::int32_t newIndex)
{
    uIController->SetAimIndex(newIndex);
}

void UITreasureHuntMode::SetDiggerPrizeMenu()
{
    PrizeMenu->SetActive(true);
}

void UITreasureHuntMode::SetPrizeValueCollectTxt(std::int32_t Value)
{
    PrizeValueCollectTxt->Text = Profile::CostToString(Value);
}
