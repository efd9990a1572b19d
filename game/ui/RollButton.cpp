#include "game/ui/RollButton.h"

#include "game/ui/DiceMode.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {
// A moment to see the prize before the next throw.
constexpr double PauseSeconds = 1.0;
} // namespace

void RollButton::OnPointerDown(const platform::PointerData& data)
{
    (void)data;
    if (!IsStarted)
        StartSequence("RollIE", RollIE());
}

void RollButton::OnPointerUp(const platform::PointerData& data)
{
    (void)data;
    StopVoid();
}

void RollButton::OnDrag(const platform::PointerData& data)
{
    (void)data;
}

void RollButton::StopVoid()
{
    StopSequence("RollIE");
    ButtonImage->Picture = UsualButton;
    IsStarted = false;
}

// A single tap that is refused has its own menu; a hold cut short tells the player it did not end by itself.
void RollButton::StopFor(const std::string& why)
{
    const bool held = IsStarted && m_holdRolls > 1;
    StopVoid();
    if (!held || !HoldStopTxt || !HoldStopObject)
        return;
    HoldStopTxt->Text = why;
    StopSequence("HoldStopIE");
    StartSequence("HoldStopIE", HoldStopIE());
}

platform::Sequence RollButton::HoldStopIE()
{
    HoldStopObject->SetActive(true);
    co_await platform::WaitSeconds(HoldStopSeconds);
    HoldStopObject->SetActive(false);
}

// Leaving the dice view ends the loop with the button's sequences; the button must come back idle, or it
// would ignore every press from then on.
void RollButton::OnDisable()
{
    if (HoldStopObject)
        HoldStopObject->SetActive(false);
    if (IsStarted)
        StopVoid();
}

// A roll that goes ahead raises the blocker before it returns; the dice lower it once the prize is paid.
platform::Sequence RollButton::RollIE()
{
    ButtonImage->Picture = PressButton;
    IsStarted = true;
    m_holdRolls = 0;
    if (HoldStopObject)
        HoldStopObject->SetActive(false);
    auto free = [this] {
        return !uiBlocker->ActiveSelf() && !(IsSelfClosingCardUp && IsSelfClosingCardUp());
    };
    for (;;) {
        ++m_holdRolls;
        diceMode->Roll();
        co_await platform::WaitUntil(free);
        co_await platform::WaitSeconds(PauseSeconds);
        // A card that opened in the pause is waited out too.
        co_await platform::WaitUntil(free);
    }
}
