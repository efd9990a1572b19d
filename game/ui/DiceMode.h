#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Label;
class SceneObject;
class Slider;
} // namespace platform

class QuestPanel;
class RollButton;
class UIController;

/// The dice panel of the dice view: the spin supply as a bar with a count, the time to the next spin, the
/// full notice, the extra spins above the maximum, the roll button and the two quest panels. It shows
/// what it is given and keeps only the last timer shown. Every reference is set by the scene builder.
class DiceMode : public platform::Component {
public:
    UIController* uIController = nullptr;
    platform::SceneObject* Info = nullptr; ///< everything but the panel root; shown only in the dice view
    platform::Slider* SpinSlider = nullptr;
    platform::Label* SliderSpintCountTxt = nullptr; ///< "12 / 50" on the bar
    platform::Label* DopSpinsTxt = nullptr;         ///< "+ 15": spins held above the maximum
    platform::Label* SpinsTimerTxt = nullptr;       ///< "02:05" until the next spin
    platform::SceneObject* DopSpinsTxtObject = nullptr;
    platform::SceneObject* SpinsTimerTxtObject = nullptr;
    platform::SceneObject* FullSpinsTxtObject = nullptr; ///< notice that the supply is full
    RollButton* rollButton = nullptr;
    QuestPanel* CompasQuestPanel = nullptr;
    QuestPanel* BookQuestPanel = nullptr;
    std::int32_t TimerMinutes = 0;  ///< minutes of the last timer shown
    std::int32_t TimerSecornds = 0; ///< seconds of the last timer shown
    std::string TimeValue;          ///< the last timer text

    /// Shows (`State` true, refreshing the quest panels) or hides (closing their menus) the panel's
    /// information; called by the view switch.
    void SetInfo(bool State);
    /// Refreshes both quest panels: their progress, then their prizes.
    void SetPrizeQuestsInfo();
    /// Shows `value` spins held against the regeneration maximum `valueMax`: the bar, the count, and one of
    /// the timer, the full notice or the extra spins; the timer stays hidden for the first 40 rolls.
    void DisplayRolls(std::int32_t value, std::int32_t valueMax);
    /// Shows `Timer` seconds: below an hour as minutes and seconds, each at least two digits ("02:05"); below a day
    /// as hours and minutes ("5h 12m"); then as days and hours ("29d 15h"), and from 100 days as "100d+".
    void DisplayTimer(std::int32_t Timer);
    /// Asks the hub for one roll; called by the hold-to-roll loop.
    void Roll();
    /// Ends the hold-to-roll; the button shows its usual picture again.
    void StopVoid();
};
