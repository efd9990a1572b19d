#pragma once

#include "platform/core/Component.h"

namespace platform {
class Node;
}

/// One flying piece of the spin effect: it leaps out to a first target, then flies to the spin counter,
/// covering a fraction of the remaining way every fixed step.
class MoneyEffect : public platform::Component {
public:
    platform::Node* MoneyTransform = nullptr;    ///< the piece that moves
    platform::Node* MoneyPos = nullptr;          ///< the first target of the flight
    platform::Node* MainMoneyPosPanel = nullptr; ///< the second target, at the spin counter
    float Speed = 0.1f;                          ///< fraction of the remaining way per fixed step
    platform::Node* MoveTranform = nullptr;      ///< the current target
    float realSpeed = 0.0f;                      ///< Speed times this flight's random factor

    /// Starts a flight towards MoneyPos from the origin of the piece's parent.
    void StartEffect();
    /// Turns the flight towards the spin counter.
    void SetPos();

protected:
    void FixedUpdate() override;
};
