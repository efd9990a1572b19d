#pragma once

#include <array>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/state/SharedRules.h"
#include "platform/core/Component.h"

class DailyRewardModule;

namespace platform {
class Button;
class Image;
class Node;
class SceneObject;
} // namespace platform

/// The tutorial's hints: pointing hands and short texts that the hub, the spin reward menu, the calendar
/// and the prize choice switch on game events. It also keeps the dice view locked until the first
/// building group is finished. Each step done for good is a key in the settings store; only a key's
/// presence counts, and nothing ever removes one.
class TutorialManager : public platform::Component {
public:
    /// Rolls after which the calendar shows: it waits for the first roll after the opening.
    static constexpr int CalendarRolls = rules::OpeningRolls;

    platform::SceneObject* HoldToBuildObject = nullptr; ///< hint to hold the build button. Not owned.
    platform::SceneObject* GetSpinPrizeHand = nullptr;  ///< hand on the spin reward menu's button. Not owned.
    platform::SceneObject* CallendarButton = nullptr;   ///< the calendar button itself; may be absent. Not owned.
    platform::Button* DiceButton = nullptr;             ///< the bottom panel's dice-view button. Not owned.
    platform::Image* DiceButtonImage = nullptr;         ///< that button's image. Not owned.
    /// Elements 0 and 1 make the unlocked look of the dice button, 2 and 3 its locked look. Not owned.
    std::array<platform::SceneObject*, 4> DiceButtonElements{};
    platform::SceneObject* HandCalendarButton = nullptr; ///< hand on the calendar button. Not owned.
    platform::SceneObject* HandGetDailyButton = nullptr; ///< hand on the calendar's claim button. Not owned.
    platform::SceneObject* HandToRoll = nullptr;         ///< hand on the roll button. Not owned.
    platform::SceneObject* GoToBuildOrDiceTxt = nullptr; ///< hint to switch views, for both directions. Not owned.
    platform::Node* GoToPointer = nullptr; ///< the switch hint's hand, moved to the tab it points at; may be unset
    glm::vec3 GoToDicePlace{0.0f};         ///< the hand's local position when it points at the dice tab
    glm::vec3 GoToBuildPlace{0.0f};        ///< and when it points at the building tab
    platform::SceneObject* LockedDiceTxt = nullptr; ///< the line a tap on the locked dice tab brings up. Not owned.
    platform::SceneObject* HandDiceButton = nullptr; ///< hand on the dice tab once it unlocks. Not owned.
    DailyRewardModule* dailyRewardModule = nullptr;  ///< the calendar, whose open day the claim hand points at

    /// Locks the dice button and shows the build hint until the dice are earned, and hides the calendar
    /// button for players of 40 rolls or fewer; called once by the hub when the scene starts.
    void Initialization();
    /// True once the dice button has been unlocked, in this or an earlier session.
    bool IsGetDices() const;
    /// Unlocks the dice button for good; called when a building group's spin reward opens. Later calls do nothing.
    void EnabledDiceButton();
    /// Hides the build hint; called by every build command.
    void DisabledHoldToBuildButton();
    /// Shows the switch hint after a refused build (`IsGoToDice` true) or roll (false), unless that switch was
    /// already made under the hint.
    void ActiveHandDiceOrMode(bool IsGoToDice);
    /// Hides the switch hint without marking it done; called when the no-coins or no-rolls menu closes.
    void DisabledHandToRollOrBuild();
    /// Called on each switch to the dice view: a switch hint showing is followed, and done for good.
    void GoToDiceMode();
    /// Called on each switch to the building view: a switch hint showing is followed, and done for good.
    void GoToBuidligMode();
    /// Shows the roll hand while the player has never rolled; called on each switch to the dice view.
    void EnabledHandToRoll();
    /// Hides the roll hand; called by every roll that goes ahead.
    void DisabledHandToRoll();
    /// Shows the hand on the spin reward menu's button until any spin reward menu has once been closed.
    void EnabledSpinGetHand();
    /// Hides the spin reward hand and marks it done for good; called whenever the spin reward menu closes.
    void DisabledSpinGetHand();
    /// Reveals the calendar button with its hand until the calendar has been opened under the hand.
    void EnableHandCalendarButton();
    /// Called when the calendar opens: a calendar hand showing is followed, and done for good.
    void DisabledHandCalendarButton();
    /// Shows the hand on the claim button until a day has been claimed under it; called when the calendar opens.
    void EnableHandGetDailyButton();
    /// Called when a day is claimed: a claim hand showing is followed, and done for good.
    void DisabledHandGetDailyButton();
    /// Called when the player taps the dice tab while it is locked: the tab shakes and says why.
    void LockedDiceTapped();

private:
    bool Done(std::string_view key) const;
    void MarkDone(std::string_view key);
    void ShowDiceButtonLocked(bool locked);

    bool m_diceJustUnlocked = false; // the dice tab unlocked in this scene and the player has not used it yet
};
