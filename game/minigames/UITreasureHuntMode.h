#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Button;
class Image;
class Label;
class SceneObject;
} // namespace platform

/// The panel of a mini-game: the aim buttons with their caption while the player chooses a target, and
/// the prize menu with the coins won at the end.
class UITreasureHuntMode : public platform::Component {
public:
    platform::SceneObject* Priceli = nullptr;   ///< the aim buttons, one per target
    platform::SceneObject* ChooseTxt = nullptr; ///< the caption that asks the player to choose
    std::function<void(std::int32_t)> OnAim; ///< the player's choice of target: the hub's SetAimIndex, set by the scene
    platform::SceneObject* PrizeMenu = nullptr;      ///< shown at the end of a mini-game
    platform::Label* PrizeValueCollectTxt = nullptr; ///< the coins won, on the prize menu
    std::vector<platform::Button*> Aims;    ///< the aim buttons, by target index
    std::vector<platform::Image*> AimIcons; ///< the pictogram on each aim button, same order
    /// Seconds the chosen aim shows its tick, the others unchanged, before the aims go.
    static constexpr double PickedSeconds = 0.6;

    /// Shows the aim buttons and their caption, or hides them; right after a choice only the chosen aim
    /// changes, to a tick, and the aims go PickedSeconds later.
    void SetInfoState(bool State);
    /// The player chose target `newIndex`; bound to the aim buttons.
    void TapAim(std::int32_t newIndex);
    /// Shows the prize menu.
    void SetDiggerPrizeMenu();
    /// Shows `Value` coins on the prize menu.
    void SetPrizeValueCollectTxt(std::int32_t Value);

private:
    platform::Sequence AimsOutIE();
    std::int32_t m_picked = -1; // the aim just chosen, until the aims go
};
