#pragma once

#include "platform/core/Component.h"

namespace platform {
class Node;
class RectNode;
}

/// One flying piece of a reward: it leaps out to a first target, then flies to its counter, covering a
/// fraction of the remaining way every fixed step, and goes out where it lands. The piece and its targets
/// are interface objects; the flight follows where they show on the canvas, so a resized window moves
/// the landing place with the counter.
class MoneyEffect : public platform::Component {
public:
    platform::Node* MoneyTransform = nullptr;    ///< the piece that moves
    platform::Node* MoneyPos = nullptr;          ///< the first target of the flight
    platform::Node* MainMoneyPosPanel = nullptr; ///< the second target, at the counter
    float Speed = 0.1f;                          ///< fraction of the remaining way per fixed step
    platform::Node* MoveTranform = nullptr;      ///< the current target
    float realSpeed = 0.0f;                      ///< Speed times this flight's random factor

    /// How near the counter, in reference pixels, a piece counts as landed.
    static constexpr float LandingDistance = 6.0f;

    /// Starts a flight towards MoneyPos from the origin of the piece's parent.
    void StartEffect();
    /// Turns the flight towards the counter.
    void SetPos();
    /// True while the piece is out: from StartEffect until it lands on the counter.
    bool IsFlying() const;

protected:
    void FixedUpdate() override;

private:
    // The layout of `node`, found among its object's components once: a flight asks for it every step.
    platform::RectNode& LayoutOf(platform::Node& node);

    platform::Node* m_laidOut[2] = {nullptr, nullptr};
    platform::RectNode* m_layouts[2] = {nullptr, nullptr}; // of the piece, of the current target
};
