#include "game/camera/CameraController.h"

#include "platform/core/Node.h"
#include "platform/render/Camera.h"

// A scene that gives the controller no rig (one whose building view has no camera of its own) keeps it idle.

void CameraController::Initialization()
{
    if (Moover)
        MooverStartEuler = Moover->EulerAngles();
}

void CameraController::SetMooving(bool State)
{
    IsRotate = State;
    // The turntable carries on from wherever the hand left the rig.
    if (Moover)
        RotateY = Moover->EulerAngles().y;
}

void CameraController::SetMooverVisota(float newY)
{
    if (!Moover)
        return;
    const glm::vec3 at = Moover->Position();
    Moover->SetPosition({at.x, newY, at.z});
}

void CameraController::ResetVoid()
{
    if (Moover)
        Moover->SetEulerAngles(MooverStartEuler);
}

void CameraController::Start()
{
    if (Lens)
        m_openFieldOfView = Lens->FieldOfView;
}

void CameraController::SetFraming(bool State)
{
    IsFraming = State;
}

void CameraController::FixedUpdate()
{
    if (Lens) {
        // An eighth of the remaining way each step: the lens settles in under half a second.
        const float target = IsFraming ? FramedFieldOfView : m_openFieldOfView;
        Lens->FieldOfView += (target - Lens->FieldOfView) * 0.125f;
    }
    if (!IsRotate || !Moover)
        return;
    RotateY += CameraRotateSpeed;
    // Only the yaw turns: the pitch the player or the start pose chose stays, and the rig never rolls.
    Moover->SetLocalEulerAngles({Moover->LocalEulerAngles().x, RotateY, 0.0f});
}
