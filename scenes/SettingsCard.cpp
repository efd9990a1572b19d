/*
 * Builds the settings' part of the interface: the gear on the canvas and the card it opens, with
 * three toggles, two buttons for moving the progress and one to close. AddSettingsButton has to
 * run first, because it makes the SettingsMenu that AddSettingsCard fills in and that the rows
 * take a colour from. The buttons reach the menu through lambdas holding a reference, and the menu
 * keeps pointers to the widgets, so neither may outlive the other in use.
 */
#include "scenes/SettingsCard.h"

#include <string>

#include "game/ui/MenuSound.h"
#include "game/ui/SettingsMenu.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectNode.h"
#include "scenes/Props.h"
#include "scenes/SceneCore.h"

namespace scenes {

namespace {

using platform::Pictogram;
using platform::Picture;
using namespace palette;

// The toggle is 220 wide and its knob 84, which leaves 220 - 84 = 136 of room, so a travel of 110
// fits with 26 to spare.
constexpr float KnobTravel = 110;

// One row of the card: a pictogram, the setting's name, its state in words and the toggle itself.
SettingsMenu::Toggle AddToggleRow(platform::Scene& scene, platform::SceneObject& card, const std::string& name,
    const std::string& title, Pictogram icon, float top, SettingsMenu& menu, player_settings::Choice choice)
{
    platform::Image& row = AddPanel(scene, name + "Row", card, {0.5f, 0.0f}, {0, top}, {720, 140}, glm::vec4(glm::vec3(Smoke), 0.06f), 40);
    row.RaycastTarget = false;
    AddPicture(scene, name + "Icon", row.Object(), {0.0f, 0.5f}, {30, 0}, {80, 80}, Picture::Of(icon), Rgb(SpinPurple));
    platform::Label& label
        = AddLabel(scene, name + "Title", row.Object(), {0.0f, 0.5f}, {140, 0}, {220, 90}, title, 48, Ink, Weight::Bold);
    label.Horizontal = platform::HorizontalAlignment::Left;

    SettingsMenu::Toggle toggle;
    // The toggle's left edge lies at -30 - 220 = -250, so -262 leaves 12 between it and the
    // state's text.
    toggle.state = &AddLabel(scene, name + "State", row.Object(), {1.0f, 0.5f}, {-262, 0}, {100, 90}, "",
        ReadableFontSize, Ink, Weight::Bold);
    // The colour is read from the menu here, so OnColour has to be set before a row is added.
    toggle.button = &AddButton(scene, name, row.Object(), {1.0f, 0.5f}, {-30, 0}, {220, 100}, "", menu.OnColour);
    toggle.knob = &AddPanel(scene, name + "Knob", toggle.button->Object(), Centre, {0, 0}, {84, 84}, Cream, 42);
    // The knob lies over the button and has to let taps through to it.
    toggle.knob->RaycastTarget = false;
    toggle.knobTravel = KnobTravel;
    toggle.button->OnClick = [&menu, choice] { menu.Flip(choice); };
    return toggle;
}

} // namespace

SettingsMenu& AddSettingsButton(platform::Scene& scene, SceneCore& core)
{
    // The gear hangs under the top bar, left of the calendar button's place.
    platform::Button& gear
        = AddButton(scene, "SettingsButton", *core.canvas, TopRight, {-164, 212}, {96, 96}, "", Smoke);
    gear.Object().GetComponent<platform::RectNode>()->ClearOfInsets = true;
    AddPicture(scene, "SettingsButtonIcon", gear.Object(), Centre, {0, 0}, {62, 62}, Picture::Of(Pictogram::Gear), Cream)
        .RaycastTarget = false;
    // The controller sits on the gear rather than on the card, so it stays on an active object
    // while the card is hidden.
    auto& menu = gear.Object().AddComponent<SettingsMenu>();
    menu.OnColour = Rgb(CollectGreen);
    menu.OffColour = Rgb(NotAvailableGrey);
    gear.OnClick = [&menu] { menu.OpenMenu(); };
    return menu;
}

void AddSettingsCard(platform::Scene& scene, SceneCore& core, SettingsMenu& menu)
{
    const glm::vec4 accent = Rgb(SpinPurple);
    // The size is zero because Stretch, on the next line, makes the panel fill the canvas.
    platform::Image& backdrop = AddPanel(scene, "SettingsMenu", *core.canvas, Centre, {0, 0}, {0, 0}, Rgb(Night, 0.55f));
    backdrop.Object().GetComponent<platform::RectNode>()->Stretch();
    // The card is a child of the backdrop, so switching this one object shows or hides both.
    menu.Menu = &backdrop.Object();
    platform::Image& card = AddPanel(scene, "SettingsMenuCard", backdrop.Object(), Centre, {0, 40}, {820, 1260}, Cream, 64);
    AddPanel(scene, "SettingsMenuRibbon", card.Object(), {0.5f, 0.0f}, {0, 0}, {820, 150}, accent, 64);
    AddLabel(scene, "SettingsMenuTitle", card.Object(), {0.5f, 0.0f}, {0, 0}, {780, 150}, "Settings", 70, Cream, Weight::Bold);

    using player_settings::Choice;
    // The choice's value is the index, so each row lands in its own slot whatever the order here.
    // Rows are 140 tall and start 170 apart (210, 380, 550), which leaves 30 between them.
    menu.Toggles[static_cast<size_t>(Choice::Music)]
        = AddToggleRow(scene, card.Object(), "MusicToggle", "Music", Pictogram::Music, 210, menu, Choice::Music);
    menu.Toggles[static_cast<size_t>(Choice::Sound)]
        = AddToggleRow(scene, card.Object(), "SoundToggle", "Sounds", Pictogram::Speaker, 380, menu, Choice::Sound);
    menu.Toggles[static_cast<size_t>(Choice::Haptics)] = AddToggleRow(
        scene, card.Object(), "HapticsToggle", "Haptics", Pictogram::Phone, 550, menu, Choice::Haptics);

    // Taking the progress to another device: the save out as a file, and one in from a file.
    platform::Button& exportButton = AddButton(scene, "ExportProgressButton", card.Object(), {0.5f, 0.0f}, {-192, 720},
        {370, 110}, "Export progress", accent);
    exportButton.OnClick = [&menu] { menu.ExportProgress(); };
    // Mirrors the export button: at 192 either side of the middle, two buttons 370 wide leave 14
    // between them.
    platform::Button& importButton = AddButton(scene, "ImportProgressButton", card.Object(), {0.5f, 0.0f}, {192, 720},
        {370, 110}, "Import progress", accent);
    importButton.OnClick = [&menu] { menu.ImportProgress(); };
    menu.TransferLine = &AddLabel(scene, "ProgressTransferLine", card.Object(), {0.5f, 0.0f}, {0, 850}, {780, 130}, "",
        ReadableFontSize, Ink);

    // The close button's top is 40 + 130 = 170 above the card's bottom edge, so 200 leaves 30
    // between them.
    AddLabel(scene, "SettingsMenuVersion", card.Object(), {0.5f, 1.0f}, {0, -200}, {760, 70},
        std::string("Rollhouse version ") + ROLLHOUSE_VERSION, ReadableFontSize, glm::vec4(glm::vec3(Ink), 0.7f));
    platform::Button& close = AddButton(
        scene, "SettingsMenuClose", card.Object(), {0.5f, 1.0f}, {0, -40}, {440, 130}, "Done", accent);
    close.OnClick = [&menu] { menu.CloseMenu(); };

    // The animator is on the card, so the pop scales the card and leaves the backdrop still. It
    // overshoots to 1.06 before settling at 1.
    auto& animator = card.Object().AddComponent<platform::Animator>();
    platform::AnimationClip pop;
    pop.ScaleTrack("", {{0.0, glm::vec3(0.6f)}, {0.14, glm::vec3(1.06f)}, {0.24, glm::vec3(1.0f)}});
    animator.AddState("Pop", std::move(pop));
    animator.DefaultState = "Pop";
    backdrop.Object().AddComponent<MenuSound>();
    backdrop.Object().SetActive(false);
}

} // namespace scenes
