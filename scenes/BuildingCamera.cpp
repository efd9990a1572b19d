#include "scenes/BuildingCamera.h"

#include "game/camera/CameraController.h"
#include "game/camera/CameraMoover.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

// The rig turns about the point the camera looks at, over the middle of the plot; each group's camera
// height later moves it up or down.
constexpr glm::vec3 RigAt{0.0f, 2.2f, 0.0f};
// Tipped forward a little, so a drag can take the view lower as well as higher.
constexpr float RigPitch = 15.0f;
// The start view: from the front of the plot, back and above, with a narrow lens.
constexpr glm::vec3 CameraAt{0.0f, 9.5f, -21.0f};
constexpr float FieldOfView = 40.0f;
// The shadow box: the plot and the lawn and fence round it, seen from any side.
constexpr glm::vec3 ShadowCentre{0.0f, 0.3f, 0.0f};
constexpr float ShadowExtent = 14.0f;

// 5 degrees a second at 50 fixed steps a second: one turn in a little over a minute.
constexpr float CameraRotateSpeed = 0.1f;
// The camera sees the look-at point from between about 6 degrees (low over the lawn) and 44 degrees above.
constexpr float MinX = 2.0f;
constexpr float MaxX = 40.0f;
// A drag across the whole screen turns half way round, or tips the view through 40 degrees.
constexpr float SencivityY = 180.0f;
constexpr float SencivityX = 40.0f;

} // namespace

BuildingCamera AddBuildingCamera(platform::Scene& scene, platform::SceneObject& canvas)
{
    platform::SceneObject& rig = scene.CreateObject("MainCameraObject");
    rig.GetNode().SetPosition(RigAt);
    rig.GetNode().SetEulerAngles({RigPitch, 0.0f, 0.0f});
    // The camera is placed in world terms under the tipped rig, so the start view is the same at any pitch.
    platform::Camera& lens = AddCamera(scene.CreateObject("BuildingViewCamera", &rig), CameraAt, RigAt, FieldOfView);
    // The shadows stay put on the plot while the view turns round it, so they are drawn only as it changes.
    lens.ShadowCentre = ShadowCentre;
    lens.ShadowExtent = ShadowExtent;

    auto& controller = rig.AddComponent<CameraController>();
    controller.Lens = &lens;
    controller.Moover = &rig.GetNode();
    controller.CameraRotateSpeed = CameraRotateSpeed;

    // Clear, but it takes every pointer that no control above it takes.
    platform::SceneObject& area = scene.CreateObject("CameraMooverArea", &canvas);
    area.AddComponent<platform::RectNode>().Stretch();
    auto& image = area.AddComponent<platform::Image>();
    image.SetColour({0.0f, 0.0f, 0.0f, 0.0f});
    image.RaycastTarget = true;
    auto& moover = area.AddComponent<CameraMoover>();
    moover.cameraController = &controller;
    moover.Moover = &rig.GetNode();
    moover.MinX = MinX;
    moover.MaxX = MaxX;
    moover.SencivityX = SencivityX;
    moover.SencivityY = SencivityY;

    return BuildingCamera{&rig, &controller, &moover};
}

} // namespace scenes
