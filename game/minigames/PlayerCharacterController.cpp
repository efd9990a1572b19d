#include "game/minigames/PlayerCharacterController.h"

#include <glm/geometric.hpp>

#include <string>

#include "game/data/Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

void PlayerCharacterController::SetMovePosition(platform::Node* NewPoint, float newMinDistanceToPoint)
{
    MinDistanceToPoint = newMinDistanceToPoint;
    MovePoint = NewPoint;
    IsMove = true;
    SetRunAnim();
    // Only the yaw of the turn is kept, so the digger stays upright whatever the point's height.
    platform::Node& node = GetNode();
    node.LookAt(NewPoint->Position());
    node.SetEulerAngles({0.0f, node.EulerAngles().y, 0.0f});
}

void PlayerCharacterController::SetRunAnim()
{
    SetAnim(false, true);
}

void PlayerCharacterController::SetIdleAnim()
{
    SetAnim(false, false);
}

void PlayerCharacterController::SetDiggerAnim()
{
    SetAnim(true, false);
}

// "Digger" always goes first, so leaving the dig never passes through a run.
void PlayerCharacterController::SetAnim(bool digger, bool run)
{
    CharacterAnimator->SetBool("Digger", digger);
    CharacterAnimator->SetBool("Run", run);
}

// Arrival is tested before the move, so the step that brings the digger into the radius still moves it
// and the next one stops it.
void PlayerCharacterController::FixedUpdate()
{
    if (!IsMove)
        return;
    platform::Node& node = GetNode();
    const glm::vec3 target = MovePoint->Position();
    if (glm::distance(node.Position(), target) <= MinDistanceToPoint) {
        IsMove = false;
        SetIdleAnim();
        return;
    }
    node.SetPosition(MoveTowards(node.Position(), target, MoveSpeed));
    // A step every fourteenth fixed step, left and right feet in turn.
    if (++m_walkSteps % StepEvery == 0)
        GetEngine().GetAudio().Play(
            sounds::Step + std::to_string(m_walkSteps / StepEvery % sounds::StepVariants + 1), 0.6f);
}
