/*
 * Builds the opening screen: a sky, a hill and a sun behind a house mark, three hopping dice, the
 * title, a filling bar and a play button. The splash component is created first because two later
 * parts depend on it: the bar takes its length in time from it, and the button calls its Leave.
 * All movement comes from animation clips set up here once, so no code in these lines runs per
 * frame.
 */
#include "game/flow/LaunchSplash.h"
#include "game/flow/LoadingSystem.h"
#include "game/flow/ReloadingController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "scenes/Props.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildLaunchScene(platform::Scene& scene)
{
    using namespace palette::launch;
    scene.ClearColor = Rgb(Sky);
    // Loads the saved progress as every scene does; there is no hub and no game controller here.
    scene.CreateObject("LoadingSystem").AddComponent<LoadingSystem>();
    auto& reloading = scene.CreateObject("ReloadingController").AddComponent<ReloadingController>();
    auto& splash = scene.CreateObject("Splash").AddComponent<LaunchSplash>();
    // The splash holds a plain pointer, so the controller has to stay in the scene as long as the
    // splash does.
    splash.reloadingController = &reloading;

    platform::SceneObject& canvas = AddCanvas(scene);
    platform::Image& sky = AddPanel(scene, "Backdrop", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0}, Rgb(Sky));
    sky.Object().GetComponent<platform::RectNode>()->Stretch();
    sky.RaycastTarget = false;
    platform::Image& hill = AddPanel(scene, "Hill", canvas, {0.5f, 1.0f}, {0, 430}, {1700, 1100}, Rgb(Hill), 550.0f);
    hill.RaycastTarget = false;
    // The hill runs past both edges of the window, however wide, so its round ends stay out of sight.
    auto& hillRect = *hill.Object().GetComponent<platform::RectNode>();
    hillRect.AnchorMin = {0.0f, 1.0f};
    hillRect.AnchorMax = {1.0f, 1.0f};
    // With anchors on both side edges, the width here is added to the window's own. At the
    // reference width the hill is 1700 wide, and in a window 400 units wider it is 2100, so the
    // overhang stays the same.
    hillRect.Size = {1700.0f - platform::Canvas::ReferenceWidth, 1100.0f};
    AddPanel(scene, "Sun", canvas, {0.8f, 0.12f}, {0, 0}, {260, 260}, Rgb(Sun), 130.0f).RaycastTarget = false;

    AddPicture(scene, "HouseMark", canvas, {0.5f, 0.25f}, {0, 0}, {360, 360},
        platform::Picture::Of(platform::Pictogram::Home), Rgb(HouseMark));
    // The three dice hop one after another, squashing as they land, while the game gets ready.
    for (int i = 0; i < 3; ++i) {
        platform::Image& die = AddPicture(scene, "Die" + std::to_string(i), canvas, {0.5f, 0.4f},
            {static_cast<float>(i - 1) * 170.0f, i == 1 ? -24.0f : 0.0f}, {140, 140},
            platform::Picture::Of(platform::Pictogram::Dice), palette::White);
        // The position keys hold whole positions, not offsets, so the die's place is read first
        // and each key is built on it. The middle die keeps its 24 units of extra height this way.
        const glm::vec3 rest = die.Object().GetNode().LocalPosition();
        // Each die starts 0.14 s after the one before. The last has a lag of 0.28, lands at 0.68
        // and is back in shape at 0.84, inside the 0.9 s loop. A longer lag or a fourth die (0.42
        // + 0.56 = 0.98) would put keys past the end.
        const double lag = 0.14 * i;
        auto& animator = die.Object().AddComponent<platform::Animator>();
        platform::AnimationClip hop;
        hop.Loop = true;
        hop.Duration = 0.9;
        hop.PositionTrack("", {{0.0, rest}, {lag, rest}, {lag + 0.2, rest + glm::vec3(0, -40, 0)}, {lag + 0.4, rest},
                                  {0.9, rest}},
            platform::Ease::InOut);
        // The squash begins at lag + 0.4, the moment the position track brings the die back down;
        // move one and the other must follow.
        hop.ScaleTrack("", {{0.0, glm::vec3(1.0f)}, {lag + 0.4, glm::vec3(1.0f)}, {lag + 0.46, {1.15f, 0.85f, 1.0f}},
                               {lag + 0.56, glm::vec3(1.0f)}, {0.9, glm::vec3(1.0f)}});
        animator.AddState("Hop", std::move(hop));
        animator.DefaultState = "Hop";
    }
    AddLabel(scene, "Title", canvas, {0.5f, 0.5f}, {0, 0}, {1000, 190}, "Rollhouse", 150.0f, Rgb(Title), Weight::Bold);
    AddLabel(scene, "Tagline", canvas, {0.5f, 0.565f}, {0, 0}, {1000, 90}, "Roll the dice. Build your house.", 52.0f,
        Rgb(Tagline));

    // A bar that fills while the splash lasts.
    platform::Image& track
        = AddPanel(scene, "LoadingTrack", canvas, {0.5f, 0.64f}, {0, 0}, {600, 36}, Rgb(Tagline, 0.25f), 18);
    track.RaycastTarget = false;
    track.Object().GetComponent<platform::RectNode>()->Pivot = {0.5f, 0.5f};
    // The offset of -300 is half the track's width. Together with the pivot on the left edge it
    // lays the fill's left end on the track's, so scaling grows it to the right only.
    platform::Image& fill
        = AddPanel(scene, "LoadingFill", canvas, {0.5f, 0.64f}, {-300, 0}, {600, 36}, Rgb(HouseMark), 18);
    fill.RaycastTarget = false;
    fill.Object().GetComponent<platform::RectNode>()->Pivot = {0.0f, 0.5f};
    auto& filling = fill.Object().AddComponent<platform::Animator>();
    platform::AnimationClip grow;
    // The scale starts at 0.06 and not at zero: 600 * 0.06 = 36, as wide as the bar is high. The
    // splash's duration is read once, here, so a later change to it would not alter the bar's
    // pace.
    grow.ScaleTrack("", {{0.0, {0.06f, 1.0f, 1.0f}}, {splash.SplashSeconds, glm::vec3(1.0f)}}, platform::Ease::InOut);
    filling.AddState("Fill", std::move(grow));
    filling.DefaultState = "Fill";

    platform::Button& play
        = AddButton(scene, "PlayButton", canvas, {0.5f, 0.8f}, {0, 0}, {560, 180}, "Play", Rgb(palette::CollectGreen));
    play.OnClick = [&splash] { splash.Leave(); };
}

} // namespace scenes
