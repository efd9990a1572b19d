#pragma once

#include "platform/core/Component.h"

/// The three dice; the staged throw and the prizes are not built yet.
class DiceController : public platform::Component {
public:
    /// Throws the dice for one spin.
    void Roll() {}
};
