#include "scenes/StreetRide.h"

#include "game/building/StreetController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectNode.h"
#include "scenes/Palette.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"

namespace scenes {

void AddStreetRideButtons(platform::Scene& scene, SceneCore& core, StreetController& street)
{
    // Side by side under the coins, over the sky: clear of the top bar, the house and the building panel.
    platform::Button& back = AddButton(
        scene, "LookBackButton", *core.canvas, {0.0f, 0.0f}, {130, 262}, {220, 100}, "Street", Rgb(palette::street::LookBack));
    back.OnClick = [&street] { street.LookBack(); };
    platform::Button& home = AddButton(
        scene, "ReturnButton", *core.canvas, {0.0f, 0.0f}, {370, 262}, {220, 100}, "Build", Rgb(palette::InfoBlue));
    home.OnClick = [&street] { street.ReturnToHouse(); };
    for (platform::Button* button : {&back, &home})
        button->Object().GetComponent<platform::RectNode>()->ClearOfInsets = true;
    back.Object().SetActive(false);
    home.Object().SetActive(false);
    street.LookBackButton = &back.Object();
    street.ReturnButton = &home.Object();
}

} // namespace scenes
