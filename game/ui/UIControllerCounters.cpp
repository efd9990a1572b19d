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
#include "game/ui/RollButton.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace {
// The counter takes a new value thirty times a second, and ticks aloud with every other one: fifteen
// ticks a second are heard as a count, thirty as a buzz.
constexpr float CountTick = 1.0f / 30.0f;
constexpr int StepsPerTick = 2;

// How a roll's win is shown, by its size: the big wins have a word of their own over the banner, play longer,
// call out with their own sound and lean the camera in; the rest grow a little with the amount.
struct WinTier {
    std::int32_t from;   // the smallest win shown so
    const char* caption; // over the banner, empty for none
    const char* state;   // the banner's animation
    const char* sound;   // played over the coin shower, null for none
    float scale;         // of the banner
    float beat;          // share of the dice camera's field of view it leans in by, 0 for none
};
constexpr WinTier WinTiers[] = {
    {10000, "Jackpot!", "Jackpot", sounds::JackpotWin, 1.6f, 0.14f},
    {5000, "Big win!", "Big", sounds::BigWin, 1.3f, 0.08f},
    {0, "", "Show", nullptr, 0.0f, 0.0f},
};

// The small wins' banner, from 0.8 at 100 coins to 1.05 by 2,000.
float SmallWinScale(std::int32_t amount)
{
    const float size = std::log10(std::max(100.0f, static_cast<float>(amount)) / 100.0f) / std::log10(20.0f);
    return 0.8f + 0.25f * std::min(size, 1.0f);
}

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
    const WinTier& tier = *std::find_if(std::begin(WinTiers), std::end(WinTiers), [Value](const WinTier& t) {
        return Value >= t.from;
    });
    RollWinTxt->Text = "+" + Profile::CostToString(Value);
    if (RollWinCaption)
        RollWinCaption->Text = tier.caption;
    if (RollWinCaptionObject)
        RollWinCaptionObject->SetActive(*tier.caption != '\0');
    if (RollWinHolder)
        RollWinHolder->SetLocalScale(glm::vec3(tier.scale > 0.0f ? tier.scale : SmallWinScale(Value)));
    RollWinObject->SetActive(false);
    RollWinObject->SetActive(true);
    if (auto* animator = RollWinObject->GetComponent<platform::Animator>())
        animator->Play(tier.state);
    if (tier.sound)
        GetEngine().GetAudio().Play(tier.sound, 0.9f);
    if (tier.beat > 0.0f && diceCamera) {
        StopSequence("WinBeatIE");
        StartSequence("WinBeatIE", WinBeatIE(tier.beat));
    }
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

// The dice camera leans in on the win and eases back, a beat the player feels before reading the number.
platform::Sequence UIController::WinBeatIE(float depth)
{
    if (m_diceFieldOfView <= 0.0f)
        m_diceFieldOfView = diceCamera->FieldOfView;
    const float wide = m_diceFieldOfView;
    const float close = wide * (1.0f - depth);
    const double start = GetScene().Time();
    constexpr double In = 0.15, Hold = 0.35, Out = 0.7;
    for (;;) {
        const double t = GetScene().Time() - start;
        if (t >= In + Hold + Out)
            break;
        float lean = 1.0f;
        if (t < In)
            lean = static_cast<float>(t / In);
        else if (t > In + Hold)
            lean = 1.0f - static_cast<float>((t - In - Hold) / Out);
        lean = lean * lean * (3.0f - 2.0f * lean);
        diceCamera->FieldOfView = wide + (close - wide) * lean;
        co_await platform::NextFrame();
    }
    diceCamera->FieldOfView = wide;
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
    diceMode->rollButton->StopFor("A quest reward to collect");
    StartSequence("SetQuestMenuSpinsIE", SetQuestMenuSpinsIE());
}

void UIController::SetMoneySpinQuestMenu(std::int32_t Count)
{
    MoneyPrizeTxtCount->Text = Profile::CostToString(Count);
    QuestMoneyCount = Count;
    diceMode->rollButton->StopFor("A quest reward to collect");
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
