#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {
class Animator;
class Node;
} // namespace platform

/// One fixed step of a walk from `position` toward `target`: at most `maxStep` world units, landing exactly on
/// the target when it is no farther than that.
glm::vec3 MoveTowards(glm::vec3 position, glm::vec3 target, float maxStep);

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
