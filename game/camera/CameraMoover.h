#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace platform {
class Node;
}

class CameraController;

/// The input area of the building view: a drag turns the camera rig by hand, left and right for the yaw,
/// up and down for the pitch within limits, and lifting the last finger hands the rig back to the turntable.
/// Both angles come from the rig's pose at pointer-down and the whole way the pointer has gone since.
class CameraMoover : public platform::Component, public platform::PointerHandler {
public:
    CameraController* cameraController = nullptr;
    platform::Node* Moover = nullptr;     ///< the camera rig, the same node as cameraController's; not owned
    float MinX = 0.0f;                    ///< lowest pitch in degrees, [0, 360) form, not reached
    float MaxX = 0.0f;                    ///< highest pitch in degrees, [0, 360) form, not reached
    float SencivityX = 0.0f;              ///< degrees of pitch for a drag the full height of the screen
    float SencivityY = 0.0f;              ///< degrees of yaw for a drag the full width of the screen
    int TapCount = 0;                     ///< pointers now down on the area
    glm::vec3 m_MouseStartPosition{0.0f}; ///< the pointer at the last pointer-down, screen pixels from the bottom left
    float RotateY = 0.0f;                 ///< the rig's local yaw at the last pointer-down, degrees
    float RotateX = 0.0f;                 ///< the rig's local pitch at the last pointer-down, degrees

    /// Stops the turntable and takes the pointer and the rig's angles as the start of a drag.
    void OnPointerDown(const platform::PointerData& data) override;
    /// Hands the rig back to the turntable once no pointer is left down.
    void OnPointerUp(const platform::PointerData& data) override;
    /// Turns the rig by the primary pointer's way since pointer-down; a pitch at or past a limit is dropped.
    void OnDrag(const platform::PointerData& data) override;

private:
    // The primary pointer in screen pixels from the bottom left, so that dragging up raises y.
    glm::vec3 PointerOnScreen() const;
};
