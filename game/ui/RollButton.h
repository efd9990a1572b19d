#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Picture.h"
#include "platform/ui/PointerHandler.h"

namespace platform {
class Image;
class Label;
class SceneObject;
} // namespace platform

class DiceMode;

/// The roll button: a press rolls at once, and while the finger stays down it rolls again each time the
/// dice have settled and the prize is paid, one second later, across the cards a prize opens and closes by
/// itself. Lifting the finger ends the hold, and so do a refused roll and a prize the player must act on,
/// which say why. References are set by the scene builder and not owned.
class RollButton : public platform::Component, public platform::PointerHandler {
public:
    DiceMode* diceMode = nullptr;
    /// The hub's input blocker: up while a roll runs; the loop waits for it to drop.
    platform::SceneObject* uiBlocker = nullptr;
    platform::Image* ButtonImage = nullptr;
    platform::Picture PressButton; ///< shown while the button is held
    platform::Picture UsualButton; ///< shown otherwise
    bool IsStarted = false;        ///< the hold-to-roll loop runs
    /// Whether a card that a prize opens and closes by itself (the shield's) is up: the hold waits it out.
    /// May be empty.
    std::function<bool()> IsSelfClosingCardUp;
    /// The line that says why a hold stopped, and the pill it is on, shown with it; may be absent.
    platform::Label* HoldStopTxt = nullptr;
    platform::SceneObject* HoldStopObject = nullptr;
    float HoldStopSeconds = 2.5f; ///< how long that line shows

    /// Starts the hold-to-roll loop, unless it runs already (a second finger).
    void OnPointerDown(const platform::PointerData& data) override;
    /// Ends the loop; any finger's release ends it.
    void OnPointerUp(const platform::PointerData& data) override;
    /// Takes the drag so that nothing else moves under the finger.
    void OnDrag(const platform::PointerData& data) override;

    /// Ends the loop and shows the usual picture; the player has to press again.
    void StopVoid();
    /// Ends the loop as StopVoid does and, when it had rolled more than once, shows `why` under the button.
    void StopFor(const std::string& why);

protected:
    void OnDisable() override;

private:
    platform::Sequence RollIE();
    platform::Sequence HoldStopIE();

    int m_holdRolls = 0; // rolls of the running hold
};
