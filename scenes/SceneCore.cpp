#include "scenes/SceneCore.h"

#include "game/flow/LoadingSystem.h"
#include "game/flow/ReloadingController.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/GlContext.h"
#include "platform/render/Picture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "scenes/Hud.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

constexpr double FadeSeconds = 0.5;

// Holds the workers that paint the scene's pictures ahead; the scene waits for them when it goes.
class PicturesPaintedAhead : public platform::Component {
    platform::PaintingAhead m_painting;
};

// A black cover over the whole window that fades each time it is shown, then calls `onEnd`. The fade-out
// cover takes taps so nothing is pressed while the scene ends; the fade-in cover lets them through.
platform::SceneObject& AddFadeCover(platform::Scene& scene, platform::SceneObject& canvas, const std::string& name,
    bool fadeOut, std::function<void(platform::SceneObject& cover)> onEnd)
{
    platform::SceneObject& cover = scene.CreateObject(name, &canvas);
    cover.AddComponent<platform::RectNode>().Stretch();
    auto& image = cover.AddComponent<platform::Image>();
    image.SetColour(Rgb(palette::Night, fadeOut ? 0.0f : 1.0f));
    image.RaycastTarget = fadeOut;
    auto& animator = cover.AddComponent<platform::Animator>();
    platform::AnimationClip fade;
    fade.Duration = FadeSeconds;
    fade.AlphaTrack("", {{0.0, fadeOut ? 0.0f : 1.0f}, {FadeSeconds, fadeOut ? 1.0f : 0.0f}}, platform::Ease::InOut);
    fade.AddEvent(FadeSeconds, [&cover, onEnd = std::move(onEnd)] { onEnd(cover); });
    animator.AddState("Fade", std::move(fade));
    animator.DefaultState = "Fade";
    cover.SetActive(false);
    return cover;
}

} // namespace

SceneCore BuildSceneCore(platform::Scene& scene, GameController::Mode mode)
{
    SceneCore core;
    // The start-up chain comes first so that its Start runs before any other component's.
    core.loadingSystem = &scene.CreateObject("LoadingSystem").AddComponent<LoadingSystem>();
    core.reloadingController = &scene.CreateObject("ReloadingController").AddComponent<ReloadingController>();

    core.canvas = &AddCanvas(scene);
    core.uIController = &core.canvas->AddComponent<UIController>();
    core.gameController = &scene.CreateObject("GameController").AddComponent<GameController>();
    core.gameController->mode = mode;
    core.gameController->feedback = core.uIController;

    UIController& ui = *core.uIController;
    ui.gameController = core.gameController;
    ui.reloadingController = core.reloadingController;

    // The blocker is clear: it only takes the taps meant for the controls under it.
    ui.UIBlocker = &AddPanel(scene, "UIBlocker", *core.canvas, {0.5f, 0.5f}, {0, 0}, {0, 0}, Rgb(0, 0.0f)).Object();
    ui.UIBlocker->GetComponent<platform::RectNode>()->Stretch();
    ui.UIBlocker->SetActive(false);

    ui.BlackoutOff = &AddFadeCover(
        scene, *core.canvas, "BlackoutOff", false, [](platform::SceneObject& cover) { cover.SetActive(false); });
    ReloadingController* reloading = core.reloadingController;
    ui.BlackoutOn = &AddFadeCover(
        scene, *core.canvas, "BlackoutOn", true, [reloading](platform::SceneObject&) { reloading->LoadScene(); });

    AddCounters(scene, core);

    core.loadingSystem->feedback = core.uIController;
    core.loadingSystem->gameController = core.gameController;
    return core;
}

void FinishScene(SceneCore& core)
{
    // In a window the scene's painted pictures are painted on worker threads while its first frames are
    // made; headless, nothing is drawn and nothing is painted.
    if (platform::HasCurrentGlContext())
        core.canvas->AddComponent<PicturesPaintedAhead>();
    // The blocker and the covers lie over everything the scene added to its interface.
    platform::Node& canvas = core.canvas->GetNode();
    for (platform::SceneObject* top :
        {core.uIController->UIBlocker, core.uIController->BlackoutOff, core.uIController->BlackoutOn})
        top->GetNode().SetParent(&canvas, platform::KeepWorldPose::No);
}

bool FadeCoverShows(const platform::Scene& scene)
{
    for (const char* name : {"BlackoutOff", "BlackoutOn"})
        if (const platform::SceneObject* cover = scene.Find(name); cover && cover->ActiveInHierarchy())
            return true;
    return false;
}

bool FadeCoverHidesAll(const platform::Scene& scene)
{
    // The scene shows through once it moves a pixel by a level of the window's 8-bit colour.
    constexpr float Opaque = 1.0f - 1.0f / 255.0f;
    for (const char* name : {"BlackoutOff", "BlackoutOn"}) {
        const platform::SceneObject* cover = scene.Find(name);
        if (cover && cover->ActiveInHierarchy() && cover->GetComponent<platform::Image>()->Colour().a > Opaque)
            return true;
    }
    return false;
}

} // namespace scenes
