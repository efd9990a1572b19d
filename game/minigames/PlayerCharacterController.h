#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/MoveTowards.h"

namespace platform {
class Animator;
class Node;
} // namespace platform

// The digger and the hunt's camera walk one step per fixed step with the engine's MoveTowards.
using platform::MoveTowards;

/// The treasure hunt's digger: walks its own node straight to a destination node, one step per fixed step,
/// and switches the run, dig and idle animations through the "Run" and "Digger" parameters.
class PlayerCharacterController : public platform::Component {
public:
    platform::Animator* CharacterAnimator = nullptr; ///< has the bool parameters "Run" and "Digger"
    platform::Node* MovePoint = nullptr;             ///< the current destination, owned by the scene
    bool IsMove = false;                             ///< walking toward MovePoint
    float MoveSpeed = 0.05f;                         ///< world units a fixed step, not scaled by time
    float MinDistanceToPoint = 0.0f;                 ///< arrival radius in world units

    /// True while the character walks.
    bool isMove() const { return IsMove; }

    /// Sends the character to `NewPoint`, arriving within `newMinDistanceToPoint` world units; it runs and turns
    /// upright to face the point at once.
    void SetMovePosition(platform::Node* NewPoint, float newMinDistanceToPoint);
    /// The run animation.
    void SetRunAnim();
    /// The idle animation.
    void SetIdleAnim();
    /// The dig animation.
    void SetDiggerAnim();

protected:
    void FixedUpdate() override;

private:
    void SetAnim(bool digger, bool run);

    static constexpr int StepEvery = 14; // fixed steps a stride takes
    int m_walkSteps = 0;
};
