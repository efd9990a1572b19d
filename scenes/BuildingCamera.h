#pragma once

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

class CameraController;
class CameraMoover;

namespace scenes {

/// The building view's camera rig and its drag area, wired to each other.
struct BuildingCamera {
    platform::SceneObject* cameraObject; ///< "MainCameraObject": the rig, with the camera on a child
    CameraController* controller;        ///< on the rig
    CameraMoover* moover;                ///< on "CameraMooverArea"
};

/// Makes the rig over the middle of the plot, looking at the house from the front and above, and the
/// full-screen drag area "CameraMooverArea" on `canvas`. Call it before adding any other control to the
/// canvas, so that every control lies above the area. The scene owns everything made.
BuildingCamera AddBuildingCamera(platform::Scene& scene, platform::SceneObject& canvas);

} // namespace scenes
