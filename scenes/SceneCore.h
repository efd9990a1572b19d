#pragma once

#include "game/flow/GameController.h"

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

class LoadingSystem;
class ReloadingController;
class UIController;

namespace scenes {

/// The controllers every game scene has, wired to each other.
struct SceneCore {
    LoadingSystem* loadingSystem = nullptr;
    UIController* uIController = nullptr;
    GameController* gameController = nullptr;
    ReloadingController* reloadingController = nullptr;
    platform::SceneObject* canvas = nullptr; ///< root of the interface
};

/// Builds the start-up chain, the hub with its fade covers and blocker, and a game controller in `mode`.
SceneCore BuildSceneCore(platform::Scene& scene, GameController::Mode mode);

/// Puts the blocker and the fade covers over everything the scene added; the last call of a builder.
void FinishScene(SceneCore& core);

/// Whether a fade cover lies over `scene` now (its fade-in at the start, or its fade-out at the end), so that
/// a picture of the window would show the cover and not the scene itself. False for the launch scene.
bool FadeCoverShows(const platform::Scene& scene);

/// Whether a fade cover hides all of `scene` now, at full opacity, so that the window shows one flat colour
/// and nothing of the scene. False once a fade-in has begun to let the scene through.
bool FadeCoverHidesAll(const platform::Scene& scene);

} // namespace scenes
