#include "scenes/StreetRide.h"

#include "game/building/StreetController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"

namespace scenes {

void AddStreetRideButtons(platform::Scene& scene, SceneCore& core, StreetController& street)
{
    // At the left edge, a little above the middle, clear of the top bar and the building panel.
    platform::Button& back = AddButton(
        scene, "LookBackButton", *core.canvas, {0.0f, 0.42f}, {130, 0}, {220, 110}, "Street", Rgb(0x8d6e63));
    back.OnClick = [&street] { street.LookBack(); };
    platform::Button& home = AddButton(
        scene, "ReturnButton", *core.canvas, {0.0f, 0.42f}, {130, 130}, {220, 110}, "Build", Rgb(0x42a5f5));
    home.OnClick = [&street] { street.ReturnToHouse(); };
    back.Object().SetActive(false);
    home.Object().SetActive(false);
    street.LookBackButton = &back.Object();
    street.ReturnButton = &home.Object();
}

} // namespace scenes
