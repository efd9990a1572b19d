#pragma once

#include "platform/core/Component.h"

/// The building camera rig; its turntable and drag input are not built yet.
class CameraController : public platform::Component {
public:
    /// Puts the rig in its start pose when the main scene starts.
    void Initialization() {}
};
