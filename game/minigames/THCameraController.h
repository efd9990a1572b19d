#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace platform {
class Animator;
class Node;
} // namespace platform

/// The treasure hunt's camera holder: glides its own node to a target node, one step per fixed step, while
/// the camera below it plays the hunt's shots ("StartProhodka", "KopanieMode", "SunkukShot").
class THCameraController : public platform::Component {
public:
    platform::Animator* CameraAnimator = nullptr; ///< the camera's shots, on a node below the holder
    float MoveSpeed = 0.06f;                      ///< world units a fixed step, not scaled by time
    bool IsMove = false;                          ///< gliding toward MovePoint
    platform::Node* MovePoint = nullptr;          ///< the holder's destination, owned by the scene

    /// Plays the camera shot `StateName` from its start.
    void SetCamState(std::string_view StateName);
    /// Starts gliding the holder to `newPoint`.
    void SetHolderMovePosition(platform::Node* newPoint);

protected:
    void FixedUpdate() override;
};
