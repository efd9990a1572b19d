#include "game/flow/LaunchSplash.h"
#include "game/flow/LoadingSystem.h"
#include "game/flow/ReloadingController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "scenes/Props.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildLaunchScene(platform::Scene& scene)
{
    scene.ClearColor = Rgb(0xffc76b);
    // Loads the saved progress as every scene does; there is no hub and no game controller here.
    scene.CreateObject("LoadingSystem").AddComponent<LoadingSystem>();
    auto& reloading = scene.CreateObject("ReloadingController").AddComponent<ReloadingController>();
    scene.CreateObject("Splash").AddComponent<LaunchSplash>().reloadingController = &reloading;

    platform::SceneObject& canvas = AddCanvas(scene);
    platform::Image& sky = AddPanel(scene, "Backdrop", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0}, Rgb(0xffc76b));
    sky.Object().GetComponent<platform::RectNode>()->Stretch();
    sky.RaycastTarget = false;
    AddPanel(scene, "Hill", canvas, {0.5f, 1.0f}, {0, 430}, {1700, 1100}, Rgb(0x8bc34a), 550.0f).RaycastTarget = false;
    AddPanel(scene, "Sun", canvas, {0.8f, 0.12f}, {0, 0}, {260, 260}, Rgb(0xfff3c4), 130.0f).RaycastTarget = false;

    AddPicture(scene, "HouseMark", canvas, {0.5f, 0.25f}, {0, 0}, {360, 360},
        platform::Picture::Of(platform::Pictogram::Home), Rgb(0x6d3fb8));
    for (int i = 0; i < 3; ++i) {
        AddPicture(scene, "Die" + std::to_string(i), canvas, {0.5f, 0.4f},
            {static_cast<float>(i - 1) * 170.0f, i == 1 ? -24.0f : 0.0f}, {140, 140},
            platform::Picture::Of(platform::Pictogram::Dice), Rgb(0xffffff));
    }
    AddLabel(
        scene, "Title", canvas, {0.5f, 0.5f}, {0, 0}, {1000, 190}, "Rollhouse", 150.0f, Rgb(0x4a2a86), Weight::Bold);
    AddLabel(scene, "Tagline", canvas, {0.5f, 0.565f}, {0, 0}, {1000, 90}, "Roll the dice. Build your house.", 52.0f,
        Rgb(0x5d4037));

    platform::Button& play
        = AddButton(scene, "PlayButton", canvas, {0.5f, 0.8f}, {0, 0}, {560, 180}, "Play", Rgb(palette::CollectGreen));
    play.OnClick = [&reloading] { reloading.LoadScene(); };
}

} // namespace scenes
