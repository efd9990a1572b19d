// The hub's counters and reward effects: the coin counter and its count, the amount-won label, the
// spin reward menu and the spin effect.
#include "game/building/BuildingMode.h"
#include "game/dice/EconomyData.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/ui/DiceMode.h"
#include "game/ui/MoneyEffect.h"
#include "game/ui/RewardText.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIController.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace {
// The counter takes a new value thirty times a second.
constexpr float CountTick = 1.0f / 30.0f;
} // namespace

void UIController::MoneyToString(std::int32_t MoneyCount)
{
    VisualMoney = MoneyCount;
    StopSequence("MoneyAnimIE");
    MoneyTxt->Text = Profile::CostToString(VisualMoney);
    StartSequence("MoneyAnimIE", MoneyAnimIE());
}

// Counts from what the counter shows to the balance in steps of a fifteenth of the difference; the
// target is read afresh every tick, the step only once.
platform::Sequence UIController::MoneyAnimIE()
{
    const std::int32_t Nominal = (Profile::money() - VisualMoney) / 15;
    for (bool first = true;; first = false) {
        if (!first)
            MoneyTxt->Text = Profile::CostToString(VisualMoney);
        const std::int32_t target = Profile::money();
        if (VisualMoney == target) {
            StopSequence("MoneyAnimIE");
            co_return;
        }
        VisualMoney += Nominal;
        if ((Nominal > 0 && VisualMoney > target) || (Nominal < 0 && VisualMoney < target) || Nominal == 0)
            VisualMoney = target;
        co_await platform::WaitSeconds(CountTick);
    }
}

void UIController::DiceMoneyShow(std::int32_t Value)
{
    AddMoneyTxt->Text = Profile::CostToString(Value);
    // The label moves left as the amount grows, so that its digits never run into the coin counter.
    const size_t anchor = Value >= 100000 ? 3 : Value >= 10000 ? 2 : Value >= 1000 ? 1 : 0;
    AddMoneyTxtTransform->SetPosition(MoneyTextsRectTransforms[anchor]->Position());
    AddMoneyTxtGameObject->SetActive(false);
    AddMoneyTxtGameObject->SetActive(true);
}

void UIController::SetSpinPrizeMenu(std::int32_t Value)
{
    SpinPrizeTxtCount->Text = RewardText("+", Value);
    Profile::AddSpins(Value);
    VisualSpinReward = Value;
    SpinPrizeMenu->SetActive(true);
    IsBuildingSpinReward = true;
    if (tutorialManager) {
        tutorialManager->EnabledDiceButton();
        tutorialManager->EnabledSpinGetHand();
    }
    buildingMode->StopBuild();
}

void UIController::SetSpinDailyPrizeMenu(std::int32_t Count)
{
    VisualSpinReward = Count;
    SpinPrizeTxtCount->Text = RewardText("+", Count);
    Profile::AddSpins(Count);
    SpinPrizeMenu->SetActive(true);
}

void UIController::SetSpinQuestMenu(std::int32_t Count)
{
    SpinPrizeTxtCount->Text = RewardText("+", Count);
    Profile::AddSpins(Count);
    IsQuestSpinReward = true;
    VisualSpinReward = Count;
    diceMode->StopVoid();
    StartSequence("SetQuestMenuSpinsIE", SetQuestMenuSpinsIE());
}

void UIController::SetMoneySpinQuestMenu(std::int32_t Count)
{
    MoneyPrizeTxtCount->Text = Profile::CostToString(Count);
    QuestMoneyCount = Count;
    Profile::AddMoney(Count);
    diceMode->StopVoid();
    StartSequence("SetQuestMenuMoneyIE", SetQuestMenuMoneyIE());
}

// A quest's reward menu opens a second after the tier is paid, while the controls wait under the blocker.
platform::Sequence UIController::SetQuestMenuMoneyIE()
{
    UIBlocker->SetActive(true);
    co_await platform::WaitSeconds(1.0);
    MoneyPrizeMenu->SetActive(true);
    UIBlocker->SetActive(false);
    StopSequence("SetQuestMenuMoneyIE");
}

platform::Sequence UIController::SetQuestMenuSpinsIE()
{
    UIBlocker->SetActive(true);
    co_await platform::WaitSeconds(1.0);
    SpinPrizeMenu->SetActive(true);
    UIBlocker->SetActive(false);
    StopSequence("SetQuestMenuSpinsIE");
}

void UIController::CloseMoneySpinQuestMenu()
{
    MoneyToString(Profile::money() - QuestMoneyCount);
    DiceMoneyShow(QuestMoneyCount);
    MoneyPrizeMenu->SetActive(false);
    diceMode->SetPrizeQuestsInfo();
}

void UIController::CloseSpinPrizeMenu()
{
    SpinEffectActive(VisualSpinReward);
    SpinPrizeMenu->SetActive(false);
    if (IsBuildingSpinReward)
        gameController->SetGroup();
    if (IsQuestSpinReward) {
        diceMode->SetPrizeQuestsInfo();
        IsQuestSpinReward = false;
    }
    IsBuildingSpinReward = false;
    if (tutorialManager)
        tutorialManager->DisabledSpinGetHand();
}

void UIController::SpinEffectActive(std::int32_t Reward)
{
    VisualSpins = Profile::spins() - Reward;
    // Not stopped before it starts: two rewards closed in quick succession fly at once, and nothing ends
    // a flight early.
    StartSequence("SpinEffectIE", SpinEffectIE(Reward));
}

// The pieces fly out and then to the spin counter, which counts up once per piece.
platform::Sequence UIController::SpinEffectIE(std::int32_t Nominal)
{
    for (MoneyEffect* piece : moneyEffects)
        piece->StartEffect();
    co_await platform::WaitSeconds(0.5);
    for (MoneyEffect* piece : moneyEffects)
        piece->SetPos();
    co_await platform::WaitSeconds(0.6);
    for (size_t i = 0; i < moneyEffects.size(); ++i) {
        UpdateSpinVisualText(Nominal / 10);
        co_await platform::WaitSeconds(0.1);
    }
    SpinTxt->Text = Profile::CostToString(Profile::spins());
}

void UIController::UpdateSpinVisualText(std::int32_t Nominal)
{
    VisualSpins += Nominal < 2 ? 1 : Nominal;
    if (VisualSpins > Profile::spins())
        VisualSpins = Profile::spins();
    SpinTxt->Text = Profile::CostToString(VisualSpins);
}

void UIController::TestSpinTxtToString()
{
    SpinTxt->Text = Profile::CostToString(Profile::spins());
}

void UIController::DisplayRolls()
{
    diceMode->DisplayRolls(Profile::spins(), economyData->maxSpin());
}

void UIController::DisplayTimer(std::int32_t Timer)
{
    diceMode->DisplayTimer(Timer);
}
