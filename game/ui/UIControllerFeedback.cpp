// What the controllers report, shown by the hub: each report is one or more of the hub's own operations,
// in the order the controllers used to call them.
#include "game/ui/DiceMode.h"
#include "game/ui/LowPanelModule.h"
#include "game/ui/RollButton.h"
#include "game/ui/UIController.h"
#include "platform/core/SceneObject.h"

void UIController::OpenView(View view)
{
    if (view == View::Dice)
        lowPanelModule->SetDiceMode();
    else
        lowPanelModule->SetBuldingMode();
}

void UIController::ShowHouse(platform::Node& house)
{
    House = &house;
}

bool UIController::IsUiBlocked() const
{
    return UIBlocker->ActiveSelf();
}

void UIController::CoinsWon(std::int32_t before, std::int32_t amount)
{
    MoneyToString(before);
    DiceMoneyShow(amount);
    RollWinShow(amount);
}

// The card of the finished house counts its reward up; the counters count it in beside it.
void UIController::HouseRewardPaid(std::int32_t before, std::int32_t coins, std::int32_t spins)
{
    (void)coins;
    MoneyToString(before);
    SpinEffectActive(spins);
}

void UIController::MiniGameWon(MiniGame game)
{
    diceMode->rollButton->StopFor(game == MiniGame::Attack ? "An attack to play!" : "A treasure hunt to play!");
    if (game == MiniGame::Attack)
        ActiveAttackPrizeMenu();
    else
        ActiveTheasureHunterPrizeMenu();
}

bool UIController::IsSheeldPizeMenuOpen() const
{
    return SheeldPizeMenu->ActiveSelf();
}

void UIController::ShowGroup(const std::string& name, const platform::Picture& p0, const platform::Picture& p1,
    const platform::Picture& p2, const platform::Picture& p3)
{
    SetGroupName(name);
    SetGroupImage(p0, p1, p2, p3);
}

void UIController::ShowGroupProgress(std::int32_t built, std::int32_t objects)
{
    SetGroupCount(built, objects);
    SetBuildingButtonState();
}

void UIController::ShowGroupFull()
{
    SetButtonStateEndGroup();
}
