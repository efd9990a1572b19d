#pragma once

#include "game/state/PlayerSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/services/Haptics.h"

/// A medium haptic pulse for a control to fire.
class TapticController : public platform::Component {
public:
    /// Fires one medium pulse.
    void MediumTaptic() { player_settings::Haptics(GetEngine()).Medium(); }
};
