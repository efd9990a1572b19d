#pragma once

#include "platform/core/Component.h"

/// The supply of spins and its regeneration timer; not built yet.
class DiceOfflineController : public platform::Component {
public:
    /// Adds the spins earned while away and starts the timer when the main scene starts.
    void Initialization() {}
};
