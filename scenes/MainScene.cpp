#include "game/building/BuildingMode.h"
#include "game/building/StreetController.h"
#include "game/camera/CameraController.h"
#include "game/data/Sounds.h"
#include "game/dice/DiceController.h"
#include "game/ui/DiceMode.h"
#include "game/ui/LowPanelModule.h"
#include "game/ui/TapticController.h"
#include "game/ui/UIController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "scenes/BuildingCamera.h"
#include "scenes/BuildingPanel.h"
#include "scenes/Calendar.h"
#include "scenes/DicePanel.h"
#include "scenes/DiceView.h"
#include "scenes/GameAssets.h"
#include "scenes/Hud.h"
#include "scenes/PrizeTable.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"
#include "scenes/Scenes.h"
#include "scenes/SettingsCard.h"
#include "scenes/Street.h"
#include "scenes/StreetRide.h"
#include "scenes/Tutorial.h"
#include <cmath>

namespace scenes {

namespace {

// The bottom bar with the two view buttons; the button of the view on screen cannot be pressed.
void AddLowPanel(platform::Scene& scene, SceneCore& core)
{
    platform::Image& bar = AddPanel(
        scene, "LowPanel", *core.canvas, {0.5f, 1.0f}, {0, 0}, {1080, 220}, Rgb(palette::PillShade, 0.85f), 0);
    // The bar spans the window's width, however wide; its two tabs stay in the middle.
    auto& barRect = *bar.Object().GetComponent<platform::RectNode>();
    barRect.AnchorMin = {0.0f, 1.0f};
    barRect.AnchorMax = {1.0f, 1.0f};
    barRect.Size = {0.0f, 220.0f};
    barRect.ClearOfInsets = true;
    // Under the bar, as far as the screen goes, the same colour: a phone's home bar sits on the bar, not on the world.
    platform::Image& skirt = AddPanel(
        scene, "LowPanelSkirt", bar.Object(), {0.5f, 1.0f}, {0, 0}, {0, 0}, Rgb(palette::PillShade, 0.85f), 0);
    skirt.RaycastTarget = false;
    auto& skirtRect = *skirt.Object().GetComponent<platform::RectNode>();
    skirtRect.AnchorMin = {0.0f, 1.0f};
    skirtRect.AnchorMax = {1.0f, 1.0f};
    skirtRect.Pivot = {0.5f, 0.0f};
    skirtRect.Size = {0.0f, platform::Canvas::ReferenceHeight};
    auto& low = bar.Object().AddComponent<LowPanelModule>();
    low.uIController = core.uIController;
    low.buildingButton = &AddButton(scene, "BuildingViewButton", bar.Object(), {0.5f, 0.5f}, {-262, 0}, {480, 150},
        "BUILD", Rgb(palette::InfoBlue));
    low.diceButton = &AddButton(
        scene, "DiceViewButton", bar.Object(), {0.5f, 0.5f}, {262, 0}, {480, 150}, "DICE", Rgb(palette::DiceTabGreen));
    // The button of the view on screen cannot be pressed: it lights up as the selected tab, the other
    // one waits in a quiet colour.
    for (platform::Button* tab : {low.buildingButton, low.diceButton}) {
        tab->DisabledColour = tab->NormalColour;
        tab->NormalColour = Rgb(palette::TabViolet);
        tab->PressedColour = Rgb(palette::TabPressedViolet);
    }
    // Switching views answers with a pulse under the finger.
    auto& taptic = bar.Object().AddComponent<TapticController>();
    low.buildingButton->OnClick = [&low, &taptic] {
        low.SetBuldingMode();
        taptic.MediumTaptic();
        low.GetEngine().GetAudio().Play(sounds::ViewSwitch);
    };
    low.diceButton->OnClick = [&low, &taptic] {
        low.SetDiceMode();
        taptic.MediumTaptic();
        low.GetEngine().GetAudio().Play(sounds::ViewSwitch);
    };
    core.uIController->lowPanelModule = &low;
}

} // namespace

void BuildMainScene(platform::Scene& scene, GameAssets& assets)
{
    scene.ClearColor = Rgb(palette::street::Sky);
    SceneCore core = BuildSceneCore(scene, GameController::Mode::Building);
    GameController& game = *core.gameController;
    game.CelebrateFinishedHouse = !assets.HouseView;

    StreetController& street = AddStreet(scene, core, assets.street, Rgb(palette::street::Lawn));
    AddSun(scene);

    // The camera's drag area lies under every other control of the scene.
    const BuildingCamera camera = AddBuildingCamera(scene, *core.canvas);
    game.MainCameraObject = camera.cameraObject;
    game.cameraController = camera.controller;
    core.uIController->cameraController = camera.controller;
    street.cameraController = camera.controller;

    BuildDiceView(scene, core, assets);
    game.buildingMode = &AddBuildingPanel(scene, *core.canvas, *core.uIController);
    street.buildingMode = game.buildingMode;
    AddStreetRideButtons(scene, core, street);
    DiceMode& dicePanel
        = AddDicePanel(scene, *core.canvas, *core.uIController, *core.uIController->UIBlocker, assets.quests);
    game.diceController->CompasQuestPanel = dicePanel.CompasQuestPanel;
    game.diceController->BookQuestPanel = dicePanel.BookQuestPanel;
    AddLowPanel(scene, core);
    // The gear belongs to the top bar's layer, under every card.
    SettingsMenu& settings = AddSettingsButton(scene, core);
    AddCalendar(scene, *core.canvas, *core.uIController);
    AddMainMenus(scene, core);
    AddHouseCompleteMenu(scene, core, street);
    AddPrizeTable(scene, *core.canvas, *dicePanel.Info);
    AddSettingsCard(scene, core, settings);
    // The tutorial's hints point at the controls above, so they come last.
    AddTutorial(scene, *core.canvas, *core.uIController);
    core.uIController->House = game.House;
    FinishScene(core);
}

} // namespace scenes
