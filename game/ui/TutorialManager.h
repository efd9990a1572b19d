#pragma once

#include "platform/core/Component.h"

/// The tutorial's hints. A stand-in until the tutorial is built: every hint call does nothing, so the
/// hub can already make them where the tutorial will listen.
class TutorialManager : public platform::Component {
public:
    void Initialization() {}
    void EnabledDiceButton() {}
    void DisabledHoldToBuildButton() {}
    void ActiveHandDiceOrMode(bool IsGoToDice) { (void)IsGoToDice; }
    void DisabledHandToRollOrBuild() {}
    void GoToDiceMode() {}
    void GoToBuidligMode() {}
    void EnabledHandToRoll() {}
    void DisabledHandToRoll() {}
    void EnabledSpinGetHand() {}
    void DisabledSpinGetHand() {}
    void EnableHandCalendarButton() {}
    void DisabledHandCalendarButton() {}
    void EnableHandGetDailyButton() {}
    void DisabledHandGetDailyButton() {}
};
