#pragma once

#include "platform/core/Component.h"

/// Loads the next scene by build index; the fade-out cover's end and the launch scene call it.
class ReloadingController : public platform::Component {
public:
    int SceneIndex = 0; ///< build index of the scene LoadScene loads

    /// Loads the scene with build index SceneIndex, replacing this one at the end of the frame.
    void LoadScene();
    /// Sets the build index that LoadScene loads.
    void SetSceneIndex(int Value) { SceneIndex = Value; }
    /// The build index of the scene now active.
    int GetSceneIndex() const;
    /// Deactivates the object that carries this controller.
    void DeactiveGameObject();
};
