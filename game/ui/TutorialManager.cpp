#include "game/ui/TutorialManager.h"

#include <glm/vec4.hpp>

#include "game/data/Sounds.h"
#include "game/state/Profile.h"
#include "game/state/StoreKeys.h"
#include "game/ui/DailyRewardModule.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

// A scene may leave a hint out (the calendar button comes with the calendar); a missing one is skipped.
// A hint that appears chimes.
void SetActive(platform::SceneObject* object, bool active)
{
    if (!object)
        return;
    if (active && !object->ActiveSelf())
        platform::Engine::Current().GetAudio().Play(sounds::HintChime, 0.6f);
    object->SetActive(active);
}

bool IsShown(const platform::SceneObject* object)
{
    return object && object->ActiveSelf();
}

glm::vec4 WithAlpha(glm::vec4 colour, float alpha)
{
    colour.a = alpha;
    return colour;
}

} // namespace

bool TutorialManager::Done(std::string_view key) const
{
    return GetEngine().Store().HasKey(key);
}

// The store is not flushed here: the steps reach the disk with the next save, when the app loses focus.
void TutorialManager::MarkDone(std::string_view key)
{
    GetEngine().Store().SetInt(key, 1);
}

void TutorialManager::Initialization()
{
    if (!IsGetDices()) {
        ShowDiceButtonLocked(true);
        SetActive(HoldToBuildObject, true);
    }
    if (Profile::diceLevel() <= CalendarRolls)
        SetActive(CallendarButton, false);
    else
        EnableHandCalendarButton();
}

bool TutorialManager::IsGetDices() const
{
    return Done(StoreKeys::Step1DiceEnabled);
}

void TutorialManager::EnabledDiceButton()
{
    if (IsGetDices())
        return;
    ShowDiceButtonLocked(false);
    MarkDone(StoreKeys::Step1DiceEnabled);
    m_diceJustUnlocked = true;
}

void TutorialManager::LockedDiceTapped()
{
    if (DiceButton)
        if (auto* shake = DiceButton->Object().GetComponent<platform::Animator>())
            shake->Play("Shake");
    // Switching the line off and on replays it from the start.
    SetActive(LockedDiceTxt, false);
    SetActive(LockedDiceTxt, true);
}

void TutorialManager::ShowDiceButtonLocked(bool locked)
{
    SetActive(DiceButtonElements[0], !locked);
    SetActive(DiceButtonElements[1], !locked);
    SetActive(DiceButtonElements[2], locked);
    SetActive(DiceButtonElements[3], locked);
    const float alpha = locked ? 0.0f : 1.0f;
    // The button repaints its image with one of its tints whenever its state changes, and the bottom panel
    // changes it at every view switch; the tints carry the alpha too, or the locked face would come back.
    if (DiceButton && DiceButton->TargetImage == DiceButtonImage) {
        DiceButton->NormalColour = WithAlpha(DiceButton->NormalColour, alpha);
        DiceButton->PressedColour = WithAlpha(DiceButton->PressedColour, alpha);
        DiceButton->DisabledColour = WithAlpha(DiceButton->DisabledColour, alpha);
    }
    if (DiceButton)
        DiceButton->SetEnabled(!locked);
    if (DiceButtonImage)
        DiceButtonImage->SetColour(WithAlpha(DiceButtonImage->Colour(), alpha));
}

void TutorialManager::DisabledHoldToBuildButton()
{
    SetActive(HoldToBuildObject, false);
}

void TutorialManager::ActiveHandDiceOrMode(bool IsGoToDice)
{
    if (Done(IsGoToDice ? StoreKeys::GoToDiceModeStep : StoreKeys::GoToBuildingModeStep) || !GoToBuildOrDiceTxt)
        return;
    // The hint points at the tab of the other view.
    if (GoToPointer)
        GoToPointer->SetLocalPosition(IsGoToDice ? GoToDicePlace : GoToBuildPlace);
    GoToBuildOrDiceTxt->SetActive(true);
}

void TutorialManager::DisabledHandToRollOrBuild()
{
    SetActive(GoToBuildOrDiceTxt, false);
}

// One hint serves both directions: whichever view the player switches to while it shows, that step is done.
void TutorialManager::GoToDiceMode()
{
    SetActive(HandDiceButton, false);
    m_diceJustUnlocked = false;
    if (!IsShown(GoToBuildOrDiceTxt))
        return;
    GoToBuildOrDiceTxt->SetActive(false);
    MarkDone(StoreKeys::GoToDiceModeStep);
}

void TutorialManager::GoToBuidligMode()
{
    if (!IsShown(GoToBuildOrDiceTxt))
        return;
    GoToBuildOrDiceTxt->SetActive(false);
    MarkDone(StoreKeys::GoToBuildingModeStep);
}

// The roll hand needs no key: the first roll raises the roll count, and that ends it for good.
void TutorialManager::EnabledHandToRoll()
{
    if (Profile::diceLevel() == 0)
        SetActive(HandToRoll, true);
}

void TutorialManager::DisabledHandToRoll()
{
    SetActive(HandToRoll, false);
}

void TutorialManager::EnabledSpinGetHand()
{
    if (!Done(StoreKeys::Step2DiceEnabled))
        SetActive(GetSpinPrizeHand, true);
}

// Any closing counts, whatever opened the menu and whether or not the hand showed.
void TutorialManager::DisabledSpinGetHand()
{
    SetActive(GetSpinPrizeHand, false);
    MarkDone(StoreKeys::Step2DiceEnabled);
    // The reward collected, the newly opened dice tab is the next thing to try.
    if (m_diceJustUnlocked)
        SetActive(HandDiceButton, true);
}

// Once the calendar has been opened under the hand, the button keeps whatever state the scene gave it.
void TutorialManager::EnableHandCalendarButton()
{
    if (Done(StoreKeys::EnableHandCalendarButton))
        return;
    SetActive(HandCalendarButton, true);
    SetActive(CallendarButton, true);
}

void TutorialManager::DisabledHandCalendarButton()
{
    if (!IsShown(HandCalendarButton))
        return;
    HandCalendarButton->SetActive(false);
    MarkDone(StoreKeys::EnableHandCalendarButton);
}

// The claim hand points at the day that can be claimed now, and shows only when there is one.
void TutorialManager::EnableHandGetDailyButton()
{
    if (Done(StoreKeys::EnableHandGetDailyButton) || !HandGetDailyButton)
        return;
    const int day = dailyRewardModule ? dailyRewardModule->ClaimableDay() : 0;
    if (day < 0)
        return;
    if (dailyRewardModule && day < static_cast<int>(dailyRewardModule->RewardButtons.size()))
        HandGetDailyButton->GetNode().SetParent(
            &dailyRewardModule->RewardButtons[static_cast<size_t>(day)]->Object().GetNode(), platform::KeepWorldPose::No);
    HandGetDailyButton->SetActive(true);
}

void TutorialManager::DisabledHandGetDailyButton()
{
    if (!IsShown(HandGetDailyButton))
        return;
    HandGetDailyButton->SetActive(false);
    MarkDone(StoreKeys::EnableHandGetDailyButton);
}
