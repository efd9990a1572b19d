#pragma once

#include <string_view>

#include "platform/core/Component.h"

/// The treasure hunt's camera; its states are not built yet.
class THCameraController : public platform::Component {
public:
    /// Plays the camera state with this name.
    void SetCamState(std::string_view state) { (void)state; }
};
