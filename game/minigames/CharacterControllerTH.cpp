/*
 * Passes the hunt's orders to playerCharacterController, which walks in its own fixed steps, so
 * callers poll playerIsMove to learn of the arrival.
 */
#include "game/minigames/CharacterControllerTH.h"

#include "game/minigames/PlayerCharacterController.h"
#include "platform/core/Node.h"

bool CharacterControllerTH::playerIsMove() const
{
    return playerCharacterController->isMove();
}

// The walk-in stops close to PosFinal, so the digger ends where the designer put it.
void CharacterControllerTH::SetStartState()
{
    // Comes first, because the walk order turns the digger from where it stands.
    PlayerCharacterTransform->SetPosition(PosStart->Position());
    playerCharacterController->SetMovePosition(PosFinal, 0.1f);
}

void CharacterControllerTH::SetMovePosition(platform::Node* newPoint, float MinDistanceToPoint)
{
    playerCharacterController->SetMovePosition(newPoint, MinDistanceToPoint);
}

void CharacterControllerTH::SetDiggingState()
{
    // Switches the animation only; a walk under way goes on.
    playerCharacterController->SetDiggerAnim();
}

void CharacterControllerTH::SetIdleState()
{
    playerCharacterController->SetIdleAnim();
}
