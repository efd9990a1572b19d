#include "game/ui/UIController.h"

#include "game/building/BuildingMode.h"
#include "game/dice/EconomyData.h"
#include "game/flow/GameController.h"
#include "game/flow/ReloadingController.h"
#include "game/flow/SceneIndex.h"
#include "game/flow/SceneMusic.h"
#include "game/minigames/UITreasureHuntMode.h"
#include "game/state/PlayerSettings.h"
#include "game/state/Profile.h"
#include "game/ui/DailyRewardModule.h"
#include "game/ui/DiceMode.h"
#include "game/ui/RollButton.h"
#include "game/ui/SheeldModule.h"
#include "game/ui/TutorialManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Label.h"

// The calendar and the tutorial may be absent from a scene; the labels, the blackout and the
// shield display must be set before this runs.
void UIController::Initialization()
{
    BlackoutOff->SetActive(true);
    MoneyTxt->Text = Profile::CostToString(Profile::money());
    SpinTxt->Text = Profile::CostToString(Profile::spins());
    sheeldModule->SetSheeldDisplay();
    if (dailyRewardModule)
        dailyRewardModule->Initizalization();
    if (tutorialManager)
        tutorialManager->Initialization();
}

void UIController::SetBlackOutOn()
{
    // The next scene's music takes over across the fade out and the fade in.
    GetEngine().GetAudio().PlayMusic(
        sounds::MusicOfScene(reloadingController->SceneIndex), sounds::MusicCrossfadeSeconds);
    // An active BlackoutOn is also what GoToMiniGame takes as a scene change already under way.
    BlackoutOn->SetActive(true);
}

void UIController::LoadMainScene()
{
    reloadingController->SceneIndex = scene_index::Main;
    SetBlackOutOn();
}

void UIController::SetTHInfo(bool State)
{
    uITreasureHuntMode->SetInfoState(State);
}

void UIController::SetAimIndex(std::int32_t newIndex)
{
    AimIndex = newIndex;
    uITreasureHuntMode->SetInfoState(false);
    // Stays up after the aim is chosen; SetDiggerPrizeMenu lowers it again.
    UIBlocker->SetActive(true);
}

void UIController::SetDiggerPrizeMenu(bool IsAttack)
{
    UIBlocker->SetActive(false);
    // The share destroyed is for show only; the reward does not depend on it.
    if (IsAttack)
        DestroyedTxt->Text = "Destroyed: " + std::to_string(GetEngine().GetRandom().Range(15, 30)) + "%";
    uITreasureHuntMode->SetDiggerPrizeMenu();
}

void UIController::SetPrizeValueCollectTxt(std::int32_t Value)
{
    uITreasureHuntMode->SetPrizeValueCollectTxt(Value);
}

// The tutorial is optional in a scene; every hint below waits for it.
void UIController::Build()
{
    // The hold hint goes away on any attempt, even one that is refused below.
    if (tutorialManager)
        tutorialManager->DisabledHoldToBuildButton();
    // A balance equal to the price builds.
    if (Profile::money() >= Profile::cost()) {
        gameController->Bulid();
        return;
    }
    NoCoinsMenu->SetActive(true);
    // True points the hint at the dice tab; Roll passes false for the opposite direction.
    if (tutorialManager)
        tutorialManager->ActiveHandDiceOrMode(true);
    buildingMode->StopBuild();
    GetEngine().GetAudio().Play(sounds::Nope);
    player_settings::Haptics(GetEngine()).Medium();
}

void UIController::Roll()
{
    // A won mini-game takes the player away within the second: a roll started now would be cut off by the
    // scene change before its dice rest.
    if (m_wonMiniGameScene != 0)
        return;
    if (Profile::spins() < 1) {
        NoRollsMenu->SetActive(true);
        ShowNextSpin();
        if (tutorialManager)
            tutorialManager->ActiveHandDiceOrMode(false);
        diceMode->rollButton->StopFor("Out of spins");
        GetEngine().GetAudio().Play(sounds::Nope);
    } else {
        gameController->Roll();
        // The dice spent the spin before returning: the counter shows what is left.
        SpinTxt->Text = Profile::CostToString(Profile::spins());
        if (tutorialManager)
            tutorialManager->DisabledHandToRoll();
    }
    player_settings::Haptics(GetEngine()).Medium();
}

void UIController::CloseNoCoinsMenu()
{
    NoCoinsMenu->SetActive(false);
    if (tutorialManager)
        tutorialManager->DisabledHandToRollOrBuild();
}

void UIController::CloseRollsMenu()
{
    NoRollsMenu->SetActive(false);
    if (tutorialManager)
        tutorialManager->DisabledHandToRollOrBuild();
}

void UIController::SetBuldingMode()
{
    gameController->SetBuldingMode();
    if (tutorialManager)
        tutorialManager->GoToBuidligMode();
    // The groups of the house are the children of its detailed part; past the last one the house is done.
    if (Profile::buildGroupIndex() < House->Child(0).ChildCount()) {
        // With five groups, indexes 0 to 4 show the build panel and index 5 puts it away.
        buildingMode->SetInfo(true);
        SetBuildingButtonState();
    } else {
        buildingMode->DeactivePanel();
    }
    diceMode->SetInfo(false);
    // The switch hint that may have come with this menu is already hidden, by GoToBuidligMode
    // above.
    NoRollsMenu->SetActive(false);
    // Set to false here and to true in SetDiceMode, so the profile tells which view was chosen
    // last.
    Profile::SetIsWasDice(false);
}

void UIController::SetDiceMode()
{
    if (tutorialManager) {
        // This hides the hand on the dice tab; the next call brings up the one on the roll button
        // if the player has never rolled.
        tutorialManager->GoToDiceMode();
        tutorialManager->EnabledHandToRoll();
    }
    gameController->SetDiceMode();
    buildingMode->SetInfo(false);
    NoCoinsMenu->SetActive(false);
    diceMode->SetInfo(true);
    DisplayRolls();
    Profile::SetIsWasDice(true);
}

void UIController::SetUiBlocker(bool state)
{
    UIBlocker->SetActive(state);
}

void UIController::SetGroupName(const std::string& Name)
{
    GroupName = Name;
    buildingMode->SetGroupName(Name);
}

void UIController::SetGroupImage(const platform::Picture& sp1, const platform::Picture& sp2,
    const platform::Picture& sp3, const platform::Picture& sp4)
{
    buildingMode->SetGroupImage(sp1, sp2, sp3, sp4);
}

void UIController::SetGroupCount(std::int32_t Value, std::int32_t ValueMax)
{
    buildingMode->SetGroupCount(Value, ValueMax);
}

void UIController::SetBuildingButtonState()
{
    buildingMode->SetBuildingButtonState(Profile::cost());
}

void UIController::SetButtonStateEndGroup()
{
    buildingMode->SetButtonStateEndGroup();
}

void UIController::StopBuild()
{
    buildingMode->StopBuild();
}

void UIController::ActiveTheasureHunterPrizeMenu()
{
    // The hold ends before the announcement, so a finger still on the button does not keep the
    // roll loop going.
    diceMode->StopVoid();
    StartSequence("TheasureHunterPrizeMenuIe", TheasureHunterPrizeMenuIe());
}

void UIController::ActiveAttackPrizeMenu()
{
    diceMode->StopVoid();
    StartSequence("AttackPrizeMenuIe", AttackPrizeMenuIe());
}

// The announcement waits for its Go, which the fade-out follows to the mini-game.
platform::Sequence UIController::TheasureHunterPrizeMenuIe()
{
    m_wonMiniGameScene = scene_index::TreasureHunt;
    TheasureHunterPrizeMenu->SetActive(true);
    co_return;
}

platform::Sequence UIController::AttackPrizeMenuIe()
{
    m_wonMiniGameScene = scene_index::Attack;
    AttackPrizeMenu->SetActive(true);
    co_return;
}

void UIController::GoToMiniGame()
{
    // Without a win there is nowhere to go, and once the fade-out is up a second call must not
    // start the music change again.
    if (m_wonMiniGameScene == 0 || BlackoutOn->ActiveSelf())
        return;
    reloadingController->SceneIndex = m_wonMiniGameScene;
    SetBlackOutOn();
    // If the move began before the second was up, the waiting sequence is dropped here. Both names
    // are stopped, so it does not matter which game was won.
    StopSequence("TheasureHunterPrizeMenuIe");
    StopSequence("AttackPrizeMenuIe");
}

// The shield's card closes by itself: a hold rolls on once it has.
void UIController::SetSheeldPizeMenu(bool state)
{
    SheeldPizeMenu->SetActive(state);
}

void UIController::AddSheeld()
{
    sheeldModule->AddSheeld();
}

void UIController::MinusSheeld()
{
    sheeldModule->MinusSheeld();
}

void UIController::EnableHandCalendarButton()
{
    if (tutorialManager)
        tutorialManager->EnableHandCalendarButton();
}

void UIController::DailyOpenMenu()
{
    if (tutorialManager) {
        // The hand that led to the calendar is put away first; then the claim hand may appear on
        // the day that can be claimed.
        tutorialManager->DisabledHandCalendarButton();
        tutorialManager->EnableHandGetDailyButton();
    }
}

void UIController::GetDailyReward()
{
    // The step counts as done only if the hand was showing; a claim made without it leaves the
    // hint for a later opening.
    if (tutorialManager)
        tutorialManager->DisabledHandGetDailyButton();
}
