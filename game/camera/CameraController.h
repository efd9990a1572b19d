#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {
class Camera;
class Node;
} // namespace platform

/// The building camera rig: turns it slowly about the vertical like a turntable while nobody drags it,
/// raises it to each group's height and puts it back in its start pose when the building view opens.
/// The rig must have no rotated parent, so that its world and local angles agree.
class CameraController : public platform::Component {
public:
    platform::Node* Moover = nullptr; ///< the camera rig, not owned; while unset the controller stays idle
    glm::vec3 MooverStartEuler{0.0f}; ///< the rig's world Euler angles at start-up, degrees
    float RotateY = 0.0f;             ///< the turntable's yaw in degrees, never wrapped
    float CameraRotateSpeed = 0.0f;   ///< degrees of yaw per fixed step, whatever the frame rate
    bool IsRotate = true;             ///< the turntable runs
    platform::Camera* Lens = nullptr; ///< the rig's camera, whose field of view the framing narrows; may be unset
    float FramedFieldOfView = 32.0f;  ///< degrees, while a finished group is framed
    bool IsFraming = false;           ///< a finished group is being framed

    /// Remembers the rig's world rotation as its start pose; called once by the main scene's start-up.
    void Initialization();
    /// Starts (`State` true) or stops the turntable, which takes up the rig's present world yaw.
    void SetMooving(bool State);
    /// Moves the rig to the height `newY` in world units, keeping its x and z.
    void SetMooverVisota(float newY);
    /// Starts (`State` true) or ends the framing of a finished group: the lens closes in on the house
    /// for a moment and opens out again, a little each fixed step.
    void SetFraming(bool State);
    /// Turns the rig back to its start pose; the turntable, when on, keeps its own yaw at the next step.
    void ResetVoid();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    float m_openFieldOfView = 0.0f; // the lens's own field of view, kept while framing
};
