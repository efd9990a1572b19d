#pragma once

#include "platform/core/Component.h"
#include "platform/render/Picture.h"
#include "platform/ui/PointerHandler.h"

namespace platform {
class Image;
class SceneObject;
} // namespace platform

class DiceMode;

/// The roll button: a press rolls at once, and while the finger stays down it rolls again each time the
/// dice have settled and the prize is paid, one second later. Lifting the finger, a refused roll or a
/// prize menu ends the hold. References are set by the scene builder and not owned.
class RollButton : public platform::Component, public platform::PointerHandler {
public:
    DiceMode* diceMode = nullptr;
    /// The hub's input blocker: up while a roll runs; the loop waits for it to drop.
    platform::SceneObject* uiBlocker = nullptr;
    platform::Image* ButtonImage = nullptr;
    platform::Picture PressButton; ///< shown while the button is held
    platform::Picture UsualButton; ///< shown otherwise
    bool IsStarted = false;        ///< the hold-to-roll loop runs

    /// Starts the hold-to-roll loop, unless it runs already (a second finger).
    void OnPointerDown(const platform::PointerData& data) override;
    /// Ends the loop; any finger's release ends it.
    void OnPointerUp(const platform::PointerData& data) override;
    /// Takes the drag so that nothing else moves under the finger.
    void OnDrag(const platform::PointerData& data) override;

    /// Ends the loop and shows the usual picture; the player has to press again.
    void StopVoid();

protected:
    void OnDisable() override;

private:
    platform::Sequence RollIE();
};
