#pragma once

#include "platform/core/Component.h"

/// The digger of the treasure hunt; its walk and dig are not built yet.
class CharacterControllerTH : public platform::Component {
public:
    /// Puts the digger at the start of its walk.
    void SetStartState() {}
};
