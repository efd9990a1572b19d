#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {
class Node;
}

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

    /// Remembers the rig's world rotation as its start pose; called once by the main scene's start-up.
    void Initialization();
    /// Starts (`State` true) or stops the turntable, which takes up the rig's present world yaw.
    void SetMooving(bool State);
    /// Moves the rig to the height `newY` in world units, keeping its x and z.
    void SetMooverVisota(float newY);
    /// Moves the rig over the point (`x`, `z`) of the ground in world units, keeping its height: the plot
    /// of the street whose house is built.
    void SetMooverPlot(float x, float z);
    /// Turns the rig back to its start pose; the turntable, when on, keeps its own yaw at the next step.
    void ResetVoid();

protected:
    void FixedUpdate() override;
};
