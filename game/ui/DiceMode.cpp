#include "game/ui/DiceMode.h"

#include <algorithm>
#include <string>

#include "game/quests/QuestPanel.h"
#include "game/state/Profile.h"
#include "game/state/RewardText.h"
#include "game/state/SharedRules.h"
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

constexpr std::int32_t SecondsPerHour = 3600;
// Minutes and seconds while three digits of minutes fit the pill ("100:00" for 6,000 s).
constexpr std::int32_t LongestMinutes = 1000;
constexpr std::int32_t SecondsPerDay = 24 * SecondsPerHour;
// Waits of this many days or more read alike: the pill has room for two digits of days and their hours.
constexpr std::int32_t LongestDays = 100;

// At least two digits, zero-padded.
std::string TwoDigits(std::int32_t value)
{
    std::string digits = std::to_string(value);
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    return digits;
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

// A clock set back makes the countdown as long as it went back, a month or more: a wait past 999:59 reads
// in hours and minutes, one past a day in days and hours, and the label fits the text to its pill at any
// length. Whole units are shown; a wait of 23 h 59 m 59 s reads "23h 59m".
void DiceMode::DisplayTimer(std::int32_t Timer)
{
    // Whole minutes counted down, in integers: a float loses the seconds of a long wait and overflows at the top.
    TimerMinutes = Timer >= 0 ? Timer / 60 : -((-static_cast<std::int64_t>(Timer) + 59) / 60);
    TimerSecornds = Timer - 60 * TimerMinutes;
    const std::int32_t left = std::max(Timer, 0);
    const bool inMinutes = left < LongestMinutes * 60;
    if (inMinutes)
        TimeValue = TwoDigits(left / 60) + ":" + TwoDigits(left % 60);
    else if (left < SecondsPerDay)
        TimeValue = std::to_string(left / SecondsPerHour) + "h " + std::to_string(left % SecondsPerHour / 60) + "m";
    else if (left / SecondsPerDay < LongestDays)
        TimeValue = std::to_string(left / SecondsPerDay) + "d " + std::to_string(left % SecondsPerDay / SecondsPerHour)
            + "h";
    else
        TimeValue = std::to_string(LongestDays) + "d+";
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
