#include "game/ui/RollButton.h"

#include "game/ui/DiceMode.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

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

// Leaving the dice view ends the loop with the button's sequences; the button must come back idle, or it
// would ignore every press from then on.
void RollButton::OnDisable()
{
    if (IsStarted)
        StopVoid();
}

// A roll that goes ahead raises the blocker before it returns; the dice lower it once the prize is paid.
platform::Sequence RollButton::RollIE()
{
    ButtonImage->Picture = PressButton;
    IsStarted = true;
    for (;;) {
        diceMode->Roll();
        co_await platform::WaitUntil([this] { return !uiBlocker->ActiveSelf(); });
        co_await platform::WaitSeconds(PauseSeconds);
    }
}
