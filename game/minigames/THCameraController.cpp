#include "game/minigames/THCameraController.h"

#include <glm/geometric.hpp>

#include "game/minigames/PlayerCharacterController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"

void THCameraController::SetCamState(std::string_view StateName)
{
    CameraAnimator->Play(StateName);
}

void THCameraController::SetHolderMovePosition(platform::Node* newPoint)
{
    MovePoint = newPoint;
    IsMove = true;
}

// The holder settles once within 0.1 of its target; the shot on the camera carries on by itself.
void THCameraController::FixedUpdate()
{
    if (!IsMove)
        return;
    platform::Node& node = GetNode();
    const glm::vec3 target = MovePoint->Position();
    if (glm::distance(node.Position(), target) > 0.1f)
        node.SetPosition(MoveTowards(node.Position(), target, MoveSpeed));
    else
        IsMove = false;
}
