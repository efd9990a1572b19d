#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Node;
} // namespace platform

class PlayerCharacterController;
class SunkukPoint;

/// The treasure hunt's view of its digger: puts it at the start, sends it to a node, switches its dig and
/// idle animations, and holds the dig points the player's aim index picks from.
class CharacterControllerTH : public platform::Component {
public:
    PlayerCharacterController* playerCharacterController = nullptr;
    platform::Node* PlayerCharacterTransform = nullptr; ///< the node playerCharacterController moves
    platform::Node* PosStart = nullptr;                 ///< where the digger stands when the hunt starts
    platform::Node* PosFinal = nullptr;                 ///< where it walks in to
    std::vector<SunkukPoint*> DiggingPoints;            ///< indexed by the aim index

    /// The dig points, in the order of the aim buttons.
    const std::vector<SunkukPoint*>& diggingPoints() const { return DiggingPoints; }
    /// True while the digger walks.
    bool playerIsMove() const;

    /// Puts the digger at PosStart and starts its walk-in to PosFinal.
    void SetStartState();
    /// Sends the digger to `newPoint`, arriving within `MinDistanceToPoint` world units.
    void SetMovePosition(platform::Node* newPoint, float MinDistanceToPoint);
    /// The dig animation.
    void SetDiggingState();
    /// The idle animation.
    void SetIdleState();
};
