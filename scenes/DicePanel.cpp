#include "scenes/DicePanel.h"

#include <string>

#include <glm/vec4.hpp>

#include "game/ui/DiceMode.h"
#include "game/ui/RollButton.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiQuery.h"
#include "scenes/BuildingPanel.h"
#include "scenes/Hud.h"
#include "scenes/Props.h"
#include "scenes/QuestPanels.h"

namespace scenes {

namespace {

using platform::Pictogram;
using platform::Picture;
using namespace palette;

// The panel sits on the bottom bar, which takes the lowest 220 reference pixels, and leaves the upper two
// thirds of the screen to the dice tray.
constexpr float BottomBar = 220.0f;
const glm::vec2 PanelSize{1080.0f, 480.0f};
const glm::vec2 RollSize{330.0f, 350.0f};

// The spin supply: a dark pill with a purple fill and the count on it, a dice badge at its left end.
platform::Slider& AddSpinBar(platform::Scene& scene, platform::SceneObject& info, DiceMode& mode)
{
    const glm::vec2 at{250, 20};
    const glm::vec2 size{520, 76};
    platform::Slider& slider = AddBar(scene, "SpinSlider", info, at, size, Smoke, Rgb(SpinBarViolet));
    platform::SceneObject& track = slider.Object();

    mode.SliderSpintCountTxt = &AddLabel(
        scene, "SliderSpintCountTxt", track, Centre, {30, 0}, {size.x - 80, size.y}, "0 / 0", 50, Cream, Weight::Bold);

    platform::Image& badge = AddPanel(scene, "SpinBadge", info, TopLeft, {at.x - 60, at.y - 18}, {112, 112}, Cream, 56);
    badge.RaycastTarget = false;
    AddPicture(scene, "SpinBadgeIcon", badge.Object(), Centre, {0, 0}, {80, 80}, Picture::Of(Pictogram::Dice),
        Rgb(SpinPurple));
    return slider;
}

// A small pill to the right of the spin bar; the timer, the full notice and the extra spins take turns in it.
platform::SceneObject& AddStatusPill(
    platform::Scene& scene, platform::SceneObject& info, const std::string& name, glm::vec4 colour)
{
    platform::Image& pill = AddPanel(scene, name, info, TopLeft, {790, 24}, {260, 64}, colour, 32);
    pill.RaycastTarget = false;
    return pill.Object();
}

// The big round roll button with a die and its name; pressed, the face sinks and darkens.
RollButton& AddRollButton(platform::Scene& scene, platform::SceneObject& info, platform::SceneObject& uiBlocker)
{
    const glm::ivec2 pixels(RollSize);
    const float radius = RollSize.x * 0.5f;
    platform::Image& face = AddPanel(scene, "RollButton", info, {0.5f, 0.0f}, {0, 118}, RollSize, White);
    auto& roll = face.Object().AddComponent<RollButton>();
    roll.uiBlocker = &uiBlocker;
    roll.ButtonImage = &face;
    roll.UsualButton = ButtonFace(pixels, radius, ActionOrange, FaceLook::Raised);
    roll.PressButton = ButtonFace(pixels, radius, ActionOrange, FaceLook::Pressed);
    face.Picture = roll.UsualButton;

    // The contents sit on the round top, above the lip.
    const float lift = -RollSize.y * 0.04f;
    AddPicture(
        scene, "RollDice", face.Object(), Centre, {0, lift - 44}, {130, 130}, Picture::Of(Pictogram::Dice), White);
    AddLabel(scene, "RollCaption", face.Object(), Centre, {0, lift + 72}, {260, 90}, "Roll", 76, White, Weight::Bold);
    return roll;
}

// A roll's win: a big "+5,000" on a dark pill over the dice, that pops, holds and fades, and the coins
// that fly from it to the coin counter.
void AddRollWin(platform::Scene& scene, platform::SceneObject& info, UIController& ui)
{
    // Over the middle of the tray, above the dice, whatever the window's height.
    platform::SceneObject& holder = scene.CreateObject("RollWinHolder", &info);
    holder.AddComponent<platform::RectNode>().AnchorAt({0.5f, 0.0f}, {10, 10});
    holder.GetNode().SetLocalPosition({0, -770, 0});
    platform::SceneObject& popup = scene.CreateObject("RollWin", &holder);
    popup.AddComponent<platform::RectNode>().AnchorAt(Centre, {620, 170});
    AddPanel(scene, "RollWinPill", popup, Centre, {0, 0}, {620, 170}, Rgb(PillShade, 0.82f), 85).RaycastTarget = false;
    AddPicture(scene, "RollWinCoin", popup, {0.0f, 0.5f}, {40, 0}, {120, 120}, Picture::Of(Pictogram::Coin),
        Rgb(CoinGold));
    ui.RollWinTxt
        = &AddLabel(scene, "RollWinTxt", popup, Centre, {60, 0}, {460, 160}, "", 110, Rgb(WinGold), Weight::Bold);
    // The big wins' word, on a ribbon over the pill; the hub shows it only for them.
    platform::Image& ribbon
        = AddPanel(scene, "RollWinRibbon", popup, Centre, {0, -110}, {400, 100}, Rgb(ActionOrange), 50);
    ribbon.RaycastTarget = false;
    ui.RollWinCaption
        = &AddLabel(scene, "RollWinCaption", ribbon.Object(), Centre, {0, 0}, {380, 96}, "", 68, White, Weight::Bold);
    ui.RollWinCaptionObject = &ribbon.Object();
    auto& animator = popup.AddComponent<platform::Animator>();
    // A win pops, holds and fades; a big win overshoots further, pulses while it holds and stays longer.
    const auto clip = [](float overshoot, double hold, int pulses) {
        platform::AnimationClip show;
        std::vector<platform::Key<glm::vec3>> scale{
            {0.0, glm::vec3(0.3f)}, {0.2, glm::vec3(overshoot)}, {0.32, glm::vec3(1.0f)}};
        for (int i = 0; i < pulses; ++i) {
            const double at = 0.32 + (hold - 0.32) * (i + 1) / (pulses + 1);
            scale.push_back({at - 0.12, glm::vec3(1.0f)});
            scale.push_back({at, glm::vec3(1.08f)});
            scale.push_back({at + 0.12, glm::vec3(1.0f)});
        }
        show.ScaleTrack("", std::move(scale));
        const double gone = hold + 0.5;
        show.PositionTrack("", {{0.0, {0, 40, 0}}, {0.32, {0, 0, 0}}, {hold, {0, 0, 0}}, {gone, {0, -50, 0}}});
        for (const char* part : {"RollWinPill", "RollWinCoin", "RollWinTxt", "RollWinRibbon", "RollWinRibbon/RollWinCaption"})
            show.AlphaTrack(part, {{0.0, 0.0f}, {0.1, 1.0f}, {hold, 1.0f}, {gone, 0.0f}});
        show.ActiveTrack("", {{0.0, true}, {gone, false}});
        return show;
    };
    animator.AddState("Show", clip(1.15f, 1.6, 0));
    animator.AddState("Big", clip(1.3f, 2.8, 2));
    animator.AddState("Jackpot", clip(1.4f, 3.6, 3));
    animator.DefaultState = "Show";
    popup.SetActive(false);
    ui.RollWinObject = &popup;
    ui.RollWinHolder = &holder.GetNode();

    // The coins burst from the win and land on the coin counter's icon, in a scene that has the counter.
    platform::SceneObject* counter = platform::FindControl(scene, "MoneyTxtIcon");
    if (!counter)
        return;
    platform::SceneObject& burst = scene.CreateObject("CoinFlight", &holder);
    burst.AddComponent<platform::RectNode>().AnchorAt(Centre, {10, 10});
    ui.coinEffects = AddFlyingPieces(
        scene, burst, "CoinPiece", 8, Picture::Of(Pictogram::Coin), Rgb(CoinGold), {240, 130}, counter->GetNode());
}

} // namespace

DiceMode& AddDicePanel(platform::Scene& scene, platform::SceneObject& canvas, UIController& ui,
    platform::SceneObject& uiBlocker, const QuestTiers& quests)
{
    platform::SceneObject& panel = scene.CreateObject("DicePanel", &canvas);
    auto& panelRect = panel.AddComponent<platform::RectNode>();
    panelRect.AnchorAt({0.5f, 1.0f}, PanelSize);
    panelRect.ClearOfInsets = true; // on the bottom bar, wherever the screen's edge pushed it
    panel.GetNode().SetLocalPosition({0, -BottomBar, 0});
    DiceMode& mode = panel.AddComponent<DiceMode>();
    mode.uIController = &ui;
    ui.diceMode = &mode;

    platform::SceneObject& info = scene.CreateObject("DiceInfo", &panel);
    info.AddComponent<platform::RectNode>().Stretch();
    mode.Info = &info;

    mode.SpinSlider = &AddSpinBar(scene, info, mode);

    mode.SpinsTimerTxtObject = &AddStatusPill(scene, info, "SpinsTimer", Smoke);
    AddPicture(scene, "SpinsTimerIcon", *mode.SpinsTimerTxtObject, {0.0f, 0.5f}, {14, 0}, {40, 40},
        Picture::Of(Pictogram::Bolt), Rgb(WinGold));
    mode.SpinsTimerTxt = &AddLabel(scene, "SpinsTimerTxt", *mode.SpinsTimerTxtObject, Centre, {25, 0}, {200, 60},
        "00:00", ReadableFontSize, Cream, Weight::Bold);

    mode.FullSpinsTxtObject = &AddStatusPill(scene, info, "FullSpinsTxt", Rgb(CollectGreen));
    AddLabel(scene, "FullSpinsCaption", *mode.FullSpinsTxtObject, Centre, {0, 0}, {200, 60}, "Full", ReadableFontSize,
        White, Weight::Bold);

    mode.DopSpinsTxtObject = &AddStatusPill(scene, info, "DopSpins", Rgb(CoinGold));
    mode.DopSpinsTxt = &AddLabel(
        scene, "DopSpinsTxt", *mode.DopSpinsTxtObject, Centre, {0, 0}, {200, 60}, "+ 0", 46, Ink, Weight::Bold);
    mode.DopSpinsTxtObject->SetActive(false);
    mode.FullSpinsTxtObject->SetActive(false);

    RollButton& roll = AddRollButton(scene, info, uiBlocker);
    roll.diceMode = &mode;
    roll.IsSelfClosingCardUp = [&ui] { return ui.SheeldPizeMenu && ui.SheeldPizeMenu->ActiveSelf(); };
    mode.rollButton = &roll;
    // Why a hold stopped, on a pill over the top of the button, under the card that stopped it.
    platform::Image& stop = AddPanel(scene, "HoldStop", info, {0.5f, 0.0f}, {0, 112}, {760, 80}, Rgb(PillShade, 0.92f), 40);
    stop.RaycastTarget = false;
    roll.HoldStopTxt = &AddLabel(
        scene, "HoldStopTxt", stop.Object(), Centre, {0, 0}, {730, 72}, "", ReadableFontSize, Cream, Weight::Bold);
    roll.HoldStopObject = &stop.Object();
    stop.Object().SetActive(false);

    AddRollWin(scene, info, ui);
    mode.CompasQuestPanel = &AddQuestPanel(scene, info, ui, QuestPanel::Type::Compas, quests, 185);
    mode.BookQuestPanel = &AddQuestPanel(scene, info, ui, QuestPanel::Type::Books, quests, 895);
    return mode;
}

} // namespace scenes
