/*
 * Lays out the screen controls of a mini-game: a caption, a round button over each target, and a
 * hidden prize card with a countdown. World targets first become offsets from the canvas centre,
 * and the panel then places one button at each. A tap goes from the button to the mode component
 * by index, and the mode's OnAim callback passes an index on to the scene's UI controller. Target
 * order therefore has to stay the same from the world points to the buttons.
 */
#include "scenes/MiniGamePanel.h"

#include "game/flow/GameController.h"
#include "game/minigames/UITreasureHuntMode.h"
#include "game/ui/MenuSound.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "scenes/CardCountdownBar.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"

namespace scenes {

using namespace palette;

// Projects each point as if the window had the canvas's reference size, then subtracts half that
// size, since the aims are anchored at the centre. A point seen in the exact middle gives {0, 0}.
// The result keeps the order and count of the input, and an empty input gives an empty list.
std::vector<glm::vec2> AimCentres(const platform::Camera& camera, const std::vector<glm::vec3>& worldPoints)
{
    const glm::vec2 canvas{platform::Canvas::ReferenceWidth, platform::Canvas::ReferenceHeight};
    std::vector<glm::vec2> centres;
    for (glm::vec3 point : worldPoints)
        centres.push_back(glm::vec2(camera.WorldToScreenPoint(point, glm::ivec2(canvas))) - canvas * 0.5f);
    return centres;
}

// Needs the canvas and the UI controller in `core` to be set already. The returned panel and the
// mode hold plain pointers to objects of the scene, so they are good only while the scene lives.
MiniGamePanel AddMiniGamePanel(platform::Scene& scene, SceneCore& core, const std::vector<glm::vec2>& aimCentres,
    const std::string& choose, platform::Pictogram aimIcon, const std::string& prizeTitle)
{
    UIController& ui = *core.uIController;
    MiniGamePanel panel;
    platform::SceneObject& root = scene.CreateObject("MiniGamePanel", core.canvas);
    root.AddComponent<platform::RectNode>().Stretch();
    auto& mode = root.AddComponent<UITreasureHuntMode>();
    // The callback keeps a reference to the UI controller, which must outlive this panel.
    mode.OnAim = [&ui](std::int32_t aim) { ui.SetAimIndex(aim); };
    panel.mode = &mode;
    ui.uITreasureHuntMode = &mode;

    // The caption and the aim buttons, each a round badge that bobs over its target.
    platform::Image& caption
        = AddPanel(scene, "ChooseTxt", root, {0.5f, 0.0f}, {0, 230}, {860, 130}, Rgb(PillShade, 0.7f), 65);
    AddLabel(scene, "ChooseTxtLabel", caption.Object(), Centre, {0, 0}, {820, 120}, choose, 58, Cream, Weight::Bold);
    caption.Object().GetComponent<platform::RectNode>()->ClearOfInsets = true;
    mode.ChooseTxt = &caption.Object();
    platform::SceneObject& aims = scene.CreateObject("Priceli", &root);
    aims.AddComponent<platform::RectNode>().Stretch();
    mode.Priceli = &aims;
    // One pass fills the icons, the mode's aims and the panel's aims, so entry i in each belongs
    // to target i. With no centres the caption stands alone.
    for (size_t i = 0; i < aimCentres.size(); ++i) {
        const std::string name = "Aim" + std::to_string(i);
        platform::Button& aim = AddButton(scene, name, aims, Centre, aimCentres[i], {170, 170}, "", Rgb(AimYellow));
        // Half of the 170 side, which makes the square button a circle.
        aim.TargetImage->CornerRadius = 85;
        mode.AimIcons.push_back(
            &AddPicture(scene, name + "Icon", aim.Object(), Centre, {0, 0}, {110, 110}, platform::Picture::Of(aimIcon), Ink));
        mode.Aims.push_back(&aim);
        // The index is copied into the tap handler; capturing the loop's counter by reference
        // would leave it dangling once the loop ends.
        const auto index = static_cast<std::int32_t>(i);
        aim.OnClick = [&mode, index] { mode.TapAim(index); };
        auto& animator = aim.Object().AddComponent<platform::Animator>();
        platform::AnimationClip bob;
        bob.Loop = true;
        const glm::vec3 at{aimCentres[i].x, aimCentres[i].y, 0};
        // The keys are whole positions from the centre, the same values the button was placed
        // with. First and last are equal, so the one-second loop repeats without a jump.
        bob.PositionTrack("", {{0.0, at}, {0.5, at + glm::vec3(0, -18, 0)}, {1.0, at}}, platform::Ease::InOut);
        animator.AddState("Bob", std::move(bob));
        animator.DefaultState = "Bob";
        panel.aims.push_back(&aim);
    }
    mode.SetInfoState(false);

    // The prize menu: the coins won and, for an attack, the share of the house destroyed.
    platform::Image& menu = AddPanel(scene, "PrizeMenu", root, Centre, {0, 0}, {0, 0}, Rgb(Night, 0.55f));
    menu.Object().GetComponent<platform::RectNode>()->Stretch();
    platform::Image& card = AddPanel(scene, "PrizeMenuCard", menu.Object(), Centre, {0, -40}, {820, 700}, Cream, 64);
    AddPanel(scene, "PrizeMenuRibbon", card.Object(), {0.5f, 0.0f}, {0, 0}, {820, 150}, Rgb(MiniGameOrange), 64);
    AddLabel(
        scene, "PrizeMenuTitle", card.Object(), {0.5f, 0.0f}, {0, 0}, {780, 150}, prizeTitle, 70, Cream, Weight::Bold);
    AddPicture(scene, "PrizeMenuCoin", card.Object(), Centre, {0, -70}, {220, 220},
        platform::Picture::Of(platform::Pictogram::Coin), Rgb(CoinGold));
    mode.PrizeValueCollectTxt = &AddLabel(
        scene, "PrizeValueCollectTxt", card.Object(), Centre, {0, 105}, {760, 110}, "0", 96, Ink, Weight::Bold);
    // Starts empty, so the card shows no line here until a text is set.
    ui.DestroyedTxt = &AddLabel(scene, "DestroyedTxt", card.Object(), Centre, {0, 180}, {760, 70}, "", 48, Ink);
    // The card takes no tap: at its foot a bar empties and counts the seconds to the way back.
    AddCardCountdown(scene, menu.Object(), card.Object(), {820, 700}, GameController::ResultSeconds,
        Rgb(MiniGameOrange, 0.55f), "Back to your street in ", "Off we go!");
    mode.PrizeMenu = &menu.Object();
    menu.Object().AddComponent<MenuSound>();
    // Hidden only after its contents are built and wired; the mode gets the menu's root object, so
    // showing that one object brings up the backdrop and the card together.
    menu.Object().SetActive(false);
    return panel;
}

} // namespace scenes
