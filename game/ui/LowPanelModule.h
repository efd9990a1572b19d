#pragma once

#include "platform/core/Component.h"

namespace platform {
class Button;
}

class UIController;

/// The bottom panel of the main scene with the two view buttons; the button of the view on screen
/// cannot be pressed.
class LowPanelModule : public platform::Component {
public:
    UIController* uIController = nullptr;
    platform::Button* buildingButton = nullptr; ///< switches to the building view
    platform::Button* diceButton = nullptr;     ///< switches to the dice view

    /// Opens the building view.
    void SetBuldingMode();
    /// Opens the dice view.
    void SetDiceMode();
};
