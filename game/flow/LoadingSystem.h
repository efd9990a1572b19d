#pragma once

#include "platform/core/Component.h"

class Feedback;
class GameController;

/// Starts its scene: loads the saved progress once per process, then the interface, then the game
/// controller. After that start-up it saves the whole profile soon after every change and whenever the app
/// loses focus.
class LoadingSystem : public platform::Component {
public:
    GameController* gameController = nullptr; ///< may be empty; initialised second
    Feedback* feedback = nullptr;             ///< the scene's interface; may be empty; initialised first
    bool IsInit = false;                      ///< this scene's start-up has run

    /// The scene start-up: the saved progress, the interface, the game controller, in that order.
    void Initialization();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
};
