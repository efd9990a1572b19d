/*
 * Turns the spin numbers it is handed into a bar, a count, a countdown text and the choice of
 * which notice is visible. DisplayRolls decides whether the countdown can be seen, while
 * DisplayTimer only rewrites its text, so neither depends on being called first. Roll and StopVoid
 * just pass the request on to the hub and the roll button. The references are used unchecked, so
 * all must be set before the first call.
 */
#include "game/ui/DiceMode.h"

#include <cmath>
#include <cstdlib>

#include "game/quests/QuestPanel.h"
#include "game/state/Profile.h"
#include "game/state/SharedRules.h"
#include "game/ui/RewardText.h"
#include "game/ui/RollButton.h"
#include "game/ui/UIController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace {

// The opening rolls are the tutorial's: the countdown would only distract from them.
constexpr std::int32_t RollsBeforeTimer = rules::OpeningRolls;

std::string CountText(std::int32_t value, std::int32_t valueMax)
{
    return std::to_string(value) + " / " + std::to_string(valueMax);
}

// At least two digits, zero-padded, with the sign in front.
std::string TwoDigits(std::int32_t value)
{
    // Widened before taking the absolute value, because the lowest 32-bit number has no positive
    // counterpart in 32 bits.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace

void DiceMode::SetInfo(bool State)
{
    Info->SetActive(State);
    if (State) {
        SetPrizeQuestsInfo();
    } else {
        CompasQuestPanel->CloseDiceMenu();
        BookQuestPanel->CloseDiceMenu();
    }
}

void DiceMode::SetPrizeQuestsInfo()
{
    CompasQuestPanel->SetInfo();
    BookQuestPanel->SetInfo();
    CompasQuestPanel->SetPrizeInfo();
    BookQuestPanel->SetPrizeInfo();
}

void DiceMode::DisplayRolls(std::int32_t value, std::int32_t valueMax)
{
    SpinSlider->SetRange(SpinSlider->Min(), static_cast<float>(valueMax));
    // With 60 spins against 50 the bar and count stop at 50, and the other 10 go to the extra
    // label.
    if (value > valueMax) {
        SpinSlider->SetValue(static_cast<float>(valueMax));
        SliderSpintCountTxt->Text = CountText(valueMax, valueMax);
        DopSpinsTxt->Text = RewardText("+ ", value - valueMax);
        FullSpinsTxtObject->SetActive(false);
        SpinsTimerTxtObject->SetActive(false);
        DopSpinsTxtObject->SetActive(true);
    } else {
        SpinSlider->SetValue(static_cast<float>(value));
        SliderSpintCountTxt->Text = CountText(value, valueMax);
        // Below the maximum a spin is on its way; at the maximum nothing regenerates.
        const bool full = value == valueMax;
        SpinsTimerTxtObject->SetActive(!full);
        FullSpinsTxtObject->SetActive(full);
        DopSpinsTxtObject->SetActive(false);
    }
    // Must follow both branches, since the lower one may just have switched the timer on.
    if (Profile::diceLevel() <= RollsBeforeTimer)
        SpinsTimerTxtObject->SetActive(false);
    uIController->TestSpinTxtToString();
}

void DiceMode::DisplayTimer(std::int32_t Timer)
{
    // 125 seconds hold 2 whole minutes, leaving 125 - 120 = 5 for the seconds.
    TimerMinutes = static_cast<std::int32_t>(std::floor(static_cast<float>(Timer) / 60.0f));
    TimerSecornds = Timer - 60 * TimerMinutes;
    TimeValue = TwoDigits(TimerMinutes) + ":" + TwoDigits(TimerSecornds);
    SpinsTimerTxt->Text = TimeValue;
}

void DiceMode::Roll()
{
    uIController->Roll();
}

void DiceMode::StopVoid()
{
    rollButton->StopVoid();
}
