#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace platform {
class Label;
class SceneObject;
} // namespace platform

class UIController;

/// The panel of a mini-game: the aim buttons with their caption while the player chooses a target, and
/// the prize menu with the coins won at the end.
class UITreasureHuntMode : public platform::Component {
public:
    platform::SceneObject* Priceli = nullptr;   ///< the aim buttons, one per target
    platform::SceneObject* ChooseTxt = nullptr; ///< the caption that asks the player to choose
    UIController* uIController = nullptr;
    platform::SceneObject* PrizeMenu = nullptr;      ///< shown at the end of a mini-game
    platform::Label* PrizeValueCollectTxt = nullptr; ///< the coins won, on the prize menu

    /// Shows or hides the aim buttons and their caption.
    void SetInfoState(bool State);
    /// The player chose target `newIndex`; bound to the aim buttons.
    void TapAim(std::int32_t newIndex);
    /// Shows the prize menu.
    void SetDiggerPrizeMenu();
    /// Shows `Value` coins on the prize menu.
    void SetPrizeValueCollectTxt(std::int32_t Value);
};
