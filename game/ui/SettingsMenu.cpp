/*
 * Paints the settings toggles from the stored choices and carries the player's progress out and
 * in. Start, OpenMenu and Flip all go through Show, which reads the choice afresh, so no copy of
 * it is kept here. Both transfers save first and report their outcome through ShowTransfer.
 */
#include "game/ui/SettingsMenu.h"

#include "game/state/SaveSystem.h"
#include "platform/store/ProgressTransfer.h"
#include "platform/time/Clock.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr player_settings::Choice Choices[] = {
    player_settings::Choice::Music, player_settings::Choice::Sound, player_settings::Choice::Haptics};

} // namespace

void SettingsMenu::Start()
{
    for (player_settings::Choice choice : Choices)
        Show(choice);
}

void SettingsMenu::OpenMenu()
{
    for (player_settings::Choice choice : Choices)
        Show(choice);
    Menu->SetActive(true);
}

void SettingsMenu::CloseMenu()
{
    Menu->SetActive(false);
}

void SettingsMenu::Flip(player_settings::Choice choice)
{
    // Stored before Show runs, since Show reads the choice back to paint it.
    player_settings::Set(GetEngine(), choice, !player_settings::IsOn(GetEngine(), choice));
    Show(choice);
}

void SettingsMenu::ExportProgress()
{
    SaveSystem::Save();
    ShowTransfer(platform::OfferExport(GetEngine().Store(), GetEngine().GetClock().Now()));
}

void SettingsMenu::ImportProgress()
{
    // The save is written first, so the copy kept beside the new one holds the progress of this very moment.
    SaveSystem::Save();
    platform::Engine& engine = GetEngine();
    platform::AskForImport({&engine.Store(), SaveSystem::HoldsProgress,
        [&engine] {
            // The imported save must be read before the scene loads, or the scene would start on
            // the old progress.
            SaveSystem::LoadAgain();
            engine.LoadScene(engine.ActiveSceneIndex());
        },
        [this](const std::string& line) { ShowTransfer(line); }, m_asker});
}

void SettingsMenu::ShowTransfer(const std::string& line)
{
    if (TransferLine)
        TransferLine->Text = line;
}

void SettingsMenu::Show(player_settings::Choice choice)
{
    // The enum's value is the index, so each choice must lie within 0 to 2.
    const Toggle& toggle = Toggles[static_cast<size_t>(choice)];
    const bool on = player_settings::IsOn(GetEngine(), choice);
    if (toggle.button) {
        const glm::vec4 colour = on ? OnColour : OffColour;
        toggle.button->NormalColour = colour;
        // Darkens the colour but keeps its alpha: the default green of 0.63 becomes 0.504.
        toggle.button->PressedColour = glm::vec4(glm::vec3(colour) * 0.8f, colour.a);
        toggle.button->SetInteractable(true); // shows the new colour at once
    }
    if (toggle.state)
        toggle.state->Text = on ? "ON" : "OFF";
    if (toggle.knob) {
        platform::Node& knob = toggle.knob->Object().GetNode();
        glm::vec3 at = knob.LocalPosition();
        // A travel of 40 puts the knob at 20 when on and -20 when off.
        at.x = (on ? 0.5f : -0.5f) * toggle.knobTravel;
        knob.SetLocalPosition(at);
    }
}
