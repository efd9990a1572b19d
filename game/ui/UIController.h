#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace platform {
class SceneObject;
}

class GameController;
class ReloadingController;

/// The interface hub of a scene: every controller that shows something goes through it.
class UIController : public platform::Component {
public:
    GameController* gameController = nullptr;
    platform::SceneObject* UIBlocker = nullptr;   ///< input blocker over the controls
    platform::SceneObject* BlackoutOn = nullptr;  ///< fade-out cover before a scene change
    platform::SceneObject* BlackoutOff = nullptr; ///< fade-in cover shown when the scene starts
    ReloadingController* reloadingController = nullptr;
    std::int32_t AimIndex = -1; ///< chosen dig point of a mini-game, -1 until the player taps one

    /// Sets up the scene's interface; called once by the scene's LoadingSystem.
    void Initialization();
    /// Shows the fade-out cover, whose end loads the next scene.
    void SetBlackOutOn();
    /// Returns to the main scene through the fade-out cover.
    void LoadMainScene();
    /// Shows or hides the mini-game's choice panel.
    void SetTHInfo(bool state);
};
