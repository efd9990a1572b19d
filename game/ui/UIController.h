#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/Feedback.h"
#include "platform/core/Component.h"
#include "platform/render/Picture.h"

namespace platform {
class Camera;
class Label;
class Node;
class SceneObject;
} // namespace platform

class BuildingMode;
class CameraController;
class DailyRewardModule;
class DiceMode;
class DiceOfflineController;
class EconomyData;
class GameController;
class LowPanelModule;
class MoneyEffect;
class ReloadingController;
class SheeldModule;
class TutorialManager;
class UITreasureHuntMode;

/// The interface hub of a scene: it shows what the controllers report through Feedback, and it owns the
/// two player commands (build, roll), the input blocker, the view switch of the main scene, the coin and
/// spin counters and the reward menus. It pays nothing: every reward it shows was paid by its controller.
class UIController : public platform::Component, public Feedback {
public:
    GameController* gameController = nullptr;
    platform::Label* MoneyTxt = nullptr; ///< coin counter
    platform::Label* SpinTxt = nullptr;  ///< spin counter
    BuildingMode* buildingMode = nullptr;
    DiceMode* diceMode = nullptr;
    UITreasureHuntMode* uITreasureHuntMode = nullptr;
    platform::SceneObject* UIBlocker = nullptr;   ///< input blocker over the controls
    platform::SceneObject* BlackoutOn = nullptr;  ///< fade-out cover before a scene change
    platform::SceneObject* BlackoutOff = nullptr; ///< fade-in cover shown when the scene starts
    ReloadingController* reloadingController = nullptr;
    const EconomyData* economyData = nullptr;
    platform::SceneObject* AddMoneyTxtGameObject = nullptr; ///< the amount-won label; re-activating replays it
    platform::Label* AddMoneyTxt = nullptr;
    platform::Node* AddMoneyTxtTransform = nullptr; ///< where the amount-won label sits
    platform::SceneObject* TheasureHunterPrizeMenu = nullptr;
    platform::SceneObject* SheeldPizeMenu = nullptr;
    SheeldModule* sheeldModule = nullptr;
    platform::SceneObject* NoCoinsMenu = nullptr; ///< shown when a build is refused
    platform::SceneObject* NoRollsMenu = nullptr; ///< shown when a roll is refused for want of spins
    platform::Label* NoRollsTxt = nullptr;        ///< the no-rolls menu's line: when the next spin comes
    platform::SceneObject* SpinPrizeMenu = nullptr;
    platform::Label* SpinPrizeTxtCount = nullptr;
    platform::Label* SpinPrizeWhyTxt = nullptr; ///< what the spin reward pays for: the group, the day, the quest
    platform::SceneObject* MoneyPrizeMenu = nullptr;
    platform::Label* MoneyPrizeTxtCount = nullptr;
    DailyRewardModule* dailyRewardModule = nullptr; ///< may be absent
    /// Where the amount-won label goes for amounts of up to 3, 4, 5 and 6 or more digits.
    std::vector<platform::Node*> MoneyTextsRectTransforms;
    platform::SceneObject* AttackPrizeMenu = nullptr;
    std::int32_t AimIndex = -1; ///< chosen dig point of a mini-game, -1 until the player taps one
    platform::Label* DestroyedTxt = nullptr;
    std::int32_t VisualMoney = 0; ///< coins the counter shows or is about to show
    platform::Node* House = nullptr; ///< the house being built, as the game controller last showed it
    LowPanelModule* lowPanelModule = nullptr; ///< the view tabs of the main scene; may be absent elsewhere
    CameraController* cameraController = nullptr; ///< frames a finished group; may be absent
    DiceOfflineController* diceOfflineController = nullptr; ///< whether a spin is coming; may be absent
    bool IsBuildingSpinReward = false; ///< the open spin reward menu pays for a finished group
    bool IsQuestSpinReward = false;    ///< the open spin reward menu pays a quest tier
    std::int32_t VisualSpinReward = 0; ///< spins of the open spin reward menu
    std::int32_t QuestMoneyCount = 0;
    TutorialManager* tutorialManager = nullptr; ///< may be absent
    std::int32_t VisualSpins = 0;               ///< spins the counter shows during the spin effect
    std::vector<MoneyEffect*> moneyEffects;     ///< the flying pieces of the spin effect
    std::string GroupName; ///< the group being built, as the building panel last showed it
    /// Seconds a finished group is framed, the panel out of the way, before its reward card opens.
    static constexpr double GroupFramingSeconds = 1.6;
    platform::SceneObject* RollWinObject = nullptr; ///< the big "+5,000" of a roll's win; re-activating replays it
    platform::Label* RollWinTxt = nullptr;
    std::vector<MoneyEffect*> coinEffects; ///< the coins that fly from a roll's win to the coin counter
    platform::Node* RollWinHolder = nullptr; ///< scaled with the win, so a bigger win reads bigger at a glance
    platform::Label* RollWinCaption = nullptr; ///< "Big win!" or "Jackpot!" over the big wins' banner; may be absent
    platform::SceneObject* RollWinCaptionObject = nullptr; ///< what carries it, shown only with a word; may be absent
    platform::Camera* diceCamera = nullptr;    ///< leans in for a beat on a big win; may be absent

    /// Sets up the scene's interface; called once by the scene's LoadingSystem.
    void Initialization() override;
    /// Shows the fade-out cover, whose end loads the next scene.
    void SetBlackOutOn();
    /// Returns to the main scene through the fade-out cover.
    void LoadMainScene() override;
    /// Shows or hides the mini-game's choice of targets.
    void SetTHInfo(bool State) override;
    /// The target the player chose in a mini-game, -1 until a choice is made.
    std::int32_t aimIndex() const override { return AimIndex; }
    /// Records the chosen target, hides the choice and blocks the controls while the mini-game plays it.
    void SetAimIndex(std::int32_t newIndex);
    /// Lifts the blocker and shows the mini-game's prize menu; an attack also tells how much it destroyed.
    void SetDiggerPrizeMenu(bool IsAttack) override;
    /// Shows `Value` coins on the mini-game's prize menu.
    void SetPrizeValueCollectTxt(std::int32_t Value) override;

    /// The build command: builds when the coins cover the price, else opens the no-coins menu.
    void Build();
    /// The roll command: refuses with the no-rolls menu when no spin is left, else rolls the dice.
    void Roll();
    /// Closes the no-coins menu.
    void CloseNoCoinsMenu();
    /// Closes the no-rolls menu.
    void CloseRollsMenu();
    /// Opens the building view.
    void SetBuldingMode();
    /// Opens the dice view.
    void SetDiceMode();
    /// Turns the input blocker over the controls on or off.
    void SetUiBlocker(bool state) override;

    // The building panel's forwarders.

    /// Shows the name of the group being built.
    void SetGroupName(const std::string& Name);
    /// Shows the pictures of the group being built and the three after it; an empty one hides its slot.
    void SetGroupImage(const platform::Picture& sp1, const platform::Picture& sp2, const platform::Picture& sp3,
        const platform::Picture& sp4);
    /// Shows `Value` of `ValueMax` objects of the group built.
    void SetGroupCount(std::int32_t Value, std::int32_t ValueMax);
    /// Shows the price of the next object on the build button.
    void SetBuildingButtonState();
    /// Shows the group as full.
    void SetButtonStateEndGroup();
    /// Stops the hold-to-build.
    void StopBuild();

    // Counters and rewards.

    /// Shows `MoneyCount`, the balance before a change, at once and counts to the balance now held.
    void MoneyToString(std::int32_t MoneyCount) override;
    /// Shows the coins just won beside the coin counter.
    void DiceMoneyShow(std::int32_t Value);
    /// Shows a roll's win of `Value` coins large over the dice and flies coins from it to the coin counter,
    /// which holds the old balance until the first coin lands and then counts. Called after MoneyToString.
    void RollWinShow(std::int32_t Value);
    /// Shows the `Value` spins a finished group paid: frames the group for GroupFramingSeconds under the
    /// blocker and then opens the spin reward menu, which names the group.
    void SetSpinPrizeMenu(std::int32_t Value) override;
    /// Opens the spin reward menu on the `Count` spins a calendar day paid.
    void SetSpinDailyPrizeMenu(std::int32_t Count);
    /// Opens the spin reward menu a second later on the `Count` spins a quest tier paid.
    void SetSpinQuestMenu(std::int32_t Count) override;
    /// Opens the coin reward menu a second later on the `Count` coins a quest tier paid.
    void SetMoneySpinQuestMenu(std::int32_t Count) override;
    /// Closes the coin reward menu of a quest; the counter then counts the coins in.
    void CloseMoneySpinQuestMenu();
    /// Closes the spin reward menu and plays the spin effect; a group's reward moves the panel on.
    void CloseSpinPrizeMenu();
    /// Flies the pieces to the spin counter and counts it up by `Reward` spins.
    void SpinEffectActive(std::int32_t Reward);
    /// One step of the spin counter during the spin effect, by at least one spin.
    void UpdateSpinVisualText(std::int32_t Nominal);
    /// Sets the spin counter to the spins held.
    void TestSpinTxtToString() override;
    /// Shows the spins held against the most that regenerate on the dice panel.
    void DisplayRolls() override;
    /// Shows `Timer` seconds until the next spin regenerates on the dice panel.
    void DisplayTimer(std::int32_t Timer) override;

    // Prizes that open menus.

    /// Announces the treasure hunt for 1 s, then goes there.
    void ActiveTheasureHunterPrizeMenu();
    /// Announces the attack for 1 s, then goes there.
    void ActiveAttackPrizeMenu();
    /// The announcement's Go: leaves for the mini-game just won at once instead of at the end of its second.
    void GoToMiniGame();
    /// Shows or hides the shield prize menu; both stop the hold-to-roll.
    void SetSheeldPizeMenu(bool state) override;
    /// Shows the icon of the shield just won.
    void AddSheeld() override;
    /// Hides the icon of a shield just spent.
    void MinusSheeld();
    /// Asks the tutorial for the calendar hint.
    void EnableHandCalendarButton() override;
    /// Tells the tutorial that the calendar was opened.
    void DailyOpenMenu();
    /// Tells the tutorial that a day's reward was taken.
    void GetDailyReward();

    // What the controllers report, shown through the hub's own operations above.

    void OpenView(View view) override;
    void ShowHouse(platform::Node& house) override;
    bool IsUiBlocked() const override;
    void CoinsWon(std::int32_t before, std::int32_t amount) override;
    void HouseRewardPaid(std::int32_t before, std::int32_t coins, std::int32_t spins) override;
    void MiniGameWon(MiniGame game) override;
    bool IsSheeldPizeMenuOpen() const override;
    void ShowGroup(const std::string& name, const platform::Picture& p0, const platform::Picture& p1,
        const platform::Picture& p2, const platform::Picture& p3) override;
    void ShowGroupProgress(std::int32_t built, std::int32_t objects) override;
    void ShowGroupFull() override;

private:
    // The no-rolls menu's line: the time to the next spin while one is coming, else how to earn spins.
    void ShowNextSpin();

    platform::Sequence MoneyAnimIE();
    platform::Sequence SpinEffectIE(std::int32_t Nominal);
    platform::Sequence CoinFlightIE(std::int32_t CountFrom);
    platform::Sequence WinBeatIE(float depth);
    platform::Sequence GroupDoneIE();
    platform::Sequence SetQuestMenuMoneyIE();
    platform::Sequence SetQuestMenuSpinsIE();
    platform::Sequence TheasureHunterPrizeMenuIe();
    platform::Sequence AttackPrizeMenuIe();

    // The scene of the mini-game just won, 0 while none is: from the win on, the player is on the way there.
    int m_wonMiniGameScene = 0;
    // The dice camera's own field of view, which a big win's beat leans in from and returns to; 0 until one.
    float m_diceFieldOfView = 0.0f;
};
