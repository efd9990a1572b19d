// The hub's counters and reward effects: the coin counter and its count, the amount-won label, the
// spin reward menu and the spin effect. The rewards they show are paid by the controllers that decide them.
#include "game/building/BuildingMode.h"
#include "game/camera/CameraController.h"
#include "game/data/Sounds.h"
#include "game/dice/DiceOfflineController.h"
#include "game/dice/EconomyData.h"
#include "game/flow/GameController.h"
#include "game/state/Profile.h"
#include "game/state/RewardText.h"
#include "game/state/SharedRules.h"
#include "game/ui/DiceMode.h"
#include "game/ui/MoneyEffect.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace {
// The counter takes a new value thirty times a second, and ticks aloud with every other one: fifteen
// ticks a second are heard as a count, thirty as a buzz.
constexpr float CountTick = 1.0f / 30.0f;
constexpr int StepsPerTick = 2;

// A spin reward in words, "+10 spins" or "+1 spin".
std::string SpinsText(std::int32_t spins)
{
    std::string text = RewardText("+", spins);
    text += spins == 1 ? " spin" : " spins";
    return text;
}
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
    const std::int32_t Nominal = rules::Saturated((static_cast<std::int64_t>(Profile::money()) - VisualMoney) / 15);
    for (int step = 0;; ++step) {
        const bool first = step == 0;
        if (!first)
            MoneyTxt->Text = Profile::CostToString(VisualMoney);
        const std::int32_t target = Profile::money();
        if (VisualMoney == target) {
            co_return;
        }
        if (step % StepsPerTick == 0)
            GetEngine().GetAudio().Play(sounds::CoinTick, 0.4f, 1.0f + 0.01f * static_cast<float>(step));
        VisualMoney = rules::Stepped(VisualMoney, Nominal);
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
    GetEngine().GetAudio().Play(sounds::Ping, 0.6f);
}

void UIController::RollWinShow(std::int32_t Value)
{
    RollWinTxt->Text = "+" + Profile::CostToString(Value);
    RollWinObject->SetActive(false);
    RollWinObject->SetActive(true);
    StopSequence("CoinFlightIE");
    StartSequence("CoinFlightIE", CoinFlightIE(Profile::money() - Value));
}

// The coins leap out of the win, fly to the counter, and the counter counts them in as they land.
platform::Sequence UIController::CoinFlightIE(std::int32_t CountFrom)
{
    StopSequence("MoneyAnimIE");
    MoneyTxt->Text = Profile::CostToString(CountFrom);
    for (MoneyEffect* coin : coinEffects)
        coin->StartEffect();
    co_await platform::WaitSeconds(0.35);
    for (MoneyEffect* coin : coinEffects)
        coin->SetPos();
    // The counting starts as the first coin lands, or after a second at most.
    auto landed = [this] {
        for (MoneyEffect* coin : coinEffects)
            if (!coin->IsFlying())
                return true;
        return coinEffects.empty();
    };
    for (int frame = 0; frame < 60 && !landed(); ++frame)
        co_await platform::NextFrame();
    MoneyToString(CountFrom);
}

void UIController::SetSpinPrizeMenu(std::int32_t Value)
{
    SpinPrizeTxtCount->Text = SpinsText(Value);
    if (SpinPrizeWhyTxt)
        SpinPrizeWhyTxt->Text = GroupName + " finished!";
    VisualSpinReward = Value;
    IsBuildingSpinReward = true;
    if (tutorialManager) {
        tutorialManager->EnabledDiceButton();
        tutorialManager->EnabledSpinGetHand();
    }
    buildingMode->StopBuild();
    StartSequence("GroupDoneIE", GroupDoneIE());
}

// The last object has landed: the panel steps aside and the camera closes in, so the whole group is
// seen for a moment; then the card opens.
platform::Sequence UIController::GroupDoneIE()
{
    UIBlocker->SetActive(true);
    buildingMode->SetInfo(false);
    if (cameraController)
        cameraController->SetFraming(true);
    co_await platform::WaitSeconds(GroupFramingSeconds);
    if (cameraController)
        cameraController->SetFraming(false);
    buildingMode->SetInfo(!Profile::isWasDice());
    SpinPrizeMenu->SetActive(true);
    UIBlocker->SetActive(false);
}

void UIController::SetSpinDailyPrizeMenu(std::int32_t Count)
{
    VisualSpinReward = Count;
    SpinPrizeTxtCount->Text = SpinsText(Count);
    if (SpinPrizeWhyTxt)
        SpinPrizeWhyTxt->Text = "Daily reward";
    SpinPrizeMenu->SetActive(true);
}

void UIController::SetSpinQuestMenu(std::int32_t Count)
{
    SpinPrizeTxtCount->Text = SpinsText(Count);
    if (SpinPrizeWhyTxt)
        SpinPrizeWhyTxt->Text = "Quest reward";
    IsQuestSpinReward = true;
    VisualSpinReward = Count;
    diceMode->StopVoid();
    StartSequence("SetQuestMenuSpinsIE", SetQuestMenuSpinsIE());
}

void UIController::SetMoneySpinQuestMenu(std::int32_t Count)
{
    MoneyPrizeTxtCount->Text = Profile::CostToString(Count);
    QuestMoneyCount = Count;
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
}

platform::Sequence UIController::SetQuestMenuSpinsIE()
{
    UIBlocker->SetActive(true);
    co_await platform::WaitSeconds(1.0);
    SpinPrizeMenu->SetActive(true);
    UIBlocker->SetActive(false);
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
    platform::Audio& audio = GetEngine().GetAudio();
    for (MoneyEffect* piece : moneyEffects)
        piece->StartEffect();
    co_await platform::WaitSeconds(0.5);
    // Every piece whooshes off a little higher or lower than the next, and each one chimes as the counter
    // takes it in, climbing.
    for (size_t i = 0; i < moneyEffects.size(); ++i) {
        moneyEffects[i]->SetPos();
        audio.Play(sounds::Whoosh, 0.2f, 0.9f + 0.02f * static_cast<float>(i));
    }
    co_await platform::WaitSeconds(0.6);
    for (size_t i = 0; i < moneyEffects.size(); ++i) {
        audio.Play(sounds::Chime, 0.45f, 1.0f + 0.03f * static_cast<float>(i));
        UpdateSpinVisualText(Nominal / 10);
        co_await platform::WaitSeconds(0.1);
    }
    SpinTxt->Text = Profile::CostToString(Profile::spins());
}

void UIController::UpdateSpinVisualText(std::int32_t Nominal)
{
    VisualSpins = rules::Stepped(VisualSpins, Nominal < 2 ? 1 : Nominal);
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
    if (NoRollsMenu && NoRollsMenu->ActiveSelf())
        ShowNextSpin();
}

void UIController::ShowNextSpin()
{
    if (!NoRollsTxt)
        return;
    if (diceOfflineController && diceOfflineController->TimerStarted) {
        std::string line = "The next spin comes in ";
        line += diceMode->TimeValue;
        NoRollsTxt->Text = std::move(line);
    } else {
        NoRollsTxt->Text = "Build to earn spins!";
    }
}
