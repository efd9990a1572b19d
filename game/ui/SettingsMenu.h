#pragma once

#include <array>
#include <memory>

#include <glm/vec4.hpp>

#include "game/state/PlayerSettings.h"
#include "platform/core/Component.h"

namespace platform {
class Button;
class Image;
class Label;
class SceneObject;
} // namespace platform

/// The settings card: music, sounds and haptics, each a toggle that shows plainly whether it is on, and
/// the game's version. The choices are kept in the store as the player makes them.
class SettingsMenu : public platform::Component {
public:
    /// A toggle's parts, set by the scene builder; index by player_settings::Choice.
    struct Toggle {
        platform::Button* button = nullptr; ///< the toggle's pill, coloured by its state
        platform::Label* state = nullptr;  ///< "ON" or "OFF"
        platform::Image* knob = nullptr;   ///< the round knob, right when on and left when off
        float knobTravel = 0;              ///< reference pixels between the knob's two places
    };

    platform::SceneObject* Menu = nullptr; ///< the card and its backdrop
    std::array<Toggle, 3> Toggles{};
    glm::vec4 OnColour{0.26f, 0.63f, 0.28f, 1.0f};
    glm::vec4 OffColour{0.62f, 0.62f, 0.62f, 1.0f};
    platform::Label* TransferLine = nullptr; ///< where the export went, or what came of the import, in one line

    /// Shows the card with every toggle as stored.
    void OpenMenu();
    /// Hides the card.
    void CloseMenu();
    /// Turns `choice` over: on becomes off and off on.
    void Flip(player_settings::Choice choice);
    /// Saves, then takes the progress along: into the data folder's exports/ on a desktop, a download in a browser.
    void ExportProgress();
    /// Saves, then brings a save in: the data folder's import.json on a desktop, the file a browser's picker gives;
    /// a good one replaces the save, which is kept beside it, and the main scene starts again on it.
    void ImportProgress();

protected:
    void Start() override;

private:
    void Show(player_settings::Choice choice);
    void ShowTransfer(const std::string& line);

    std::shared_ptr<int> m_asker = std::make_shared<int>(0); // an import answered after the scene left is dropped
};
