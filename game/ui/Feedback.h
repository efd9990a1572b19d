#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Node;
struct Picture;
} // namespace platform

/// What the player must be shown of what the controllers decide. The controllers decide and write the
/// player's state first, then tell this; the interface hub shows it and never pays. Tests put a recording
/// fake in its place. Every call may be made at any time after the scene is built.
class Feedback {
public:
    /// The two views of the main scene.
    enum class View { Building, Dice };
    /// The two mini-games a roll can win.
    enum class MiniGame { TreasureHunt, Attack };

    virtual ~Feedback() = default;

    // The scene.

    /// Shows the scene's interface as the saved progress left it; called once by the scene's start-up.
    virtual void Initialization() = 0;
    /// Opens `view`, with its tab on the bottom panel, as the player's tap would.
    virtual void OpenView(View view) = 0;
    /// The house being built is now `house`, laid out as the game controller reads it.
    virtual void ShowHouse(platform::Node& house) = 0;
    /// Fades out to the main scene, which then loads.
    virtual void LoadMainScene() = 0;

    // The input blocker: up while a roll, a reward or a ride is in progress.

    /// Raises (`state` true) or lowers the blocker over the controls.
    virtual void SetUiBlocker(bool state) = 0;
    /// Whether the blocker is up.
    virtual bool IsUiBlocked() const = 0;

    // Coins and spins; each is called after the profile holds the new amount.

    /// The coin balance changed from `before`: the counter counts from it to the balance held.
    virtual void MoneyToString(std::int32_t before) = 0;
    /// A roll won `amount` coins on a balance of `before`: the count, the amount-won label and the big win.
    virtual void CoinsWon(std::int32_t before, std::int32_t amount) = 0;
    /// The spins held changed outside a reward: the counter shows them.
    virtual void TestSpinTxtToString() = 0;
    /// The spins held against the most that regenerate, on the dice panel.
    virtual void DisplayRolls() = 0;
    /// `seconds` until the next spin regenerates, on the dice panel.
    virtual void DisplayTimer(std::int32_t seconds) = 0;

    // Rewards, shown once paid.

    /// A finished group paid `spins`: the group is framed, then its spin reward menu opens.
    virtual void SetSpinPrizeMenu(std::int32_t spins) = 0;
    /// A quest tier paid `spins`: its spin reward menu opens a second later.
    virtual void SetSpinQuestMenu(std::int32_t spins) = 0;
    /// A quest tier paid `coins`: its coin reward menu opens a second later.
    virtual void SetMoneySpinQuestMenu(std::int32_t coins) = 0;
    /// A finished house paid `coins` on a balance of `before`, and `spins`: the counters count them in.
    virtual void HouseRewardPaid(std::int32_t before, std::int32_t coins, std::int32_t spins) = 0;
    /// A roll won `game`: it is announced for a second, then its scene loads.
    virtual void MiniGameWon(MiniGame game) = 0;
    /// Shows or hides the shield prize menu.
    virtual void SetSheeldPizeMenu(bool state) = 0;
    /// Whether the shield prize menu is up; the player's OK closes it early.
    virtual bool IsSheeldPizeMenuOpen() const = 0;
    /// A shield was won and is held: its icon shows.
    virtual void AddSheeld() = 0;
    /// The tutorial may now point at the calendar.
    virtual void EnableHandCalendarButton() = 0;

    // The building panel.

    /// The group being built is `name`; `pictures` show it and the three after it (an empty one hides its slot).
    virtual void ShowGroup(const std::string& name, const platform::Picture& p0, const platform::Picture& p1,
        const platform::Picture& p2, const platform::Picture& p3)
        = 0;
    /// `built` of the group's `objects` objects stand; the build button shows the price of the next.
    virtual void ShowGroupProgress(std::int32_t built, std::int32_t objects) = 0;
    /// The group is full: the tick instead of a price.
    virtual void ShowGroupFull() = 0;

    // The mini-games.

    /// Shows or hides the choice of targets.
    virtual void SetTHInfo(bool state) = 0;
    /// The target the player chose, -1 until a choice is made.
    virtual std::int32_t aimIndex() const = 0;
    /// The mini-game is over: its prize menu shows; an attack also tells how much it destroyed.
    virtual void SetDiggerPrizeMenu(bool isAttack) = 0;
    /// The mini-game pays `coins`, shown on its prize menu.
    virtual void SetPrizeValueCollectTxt(std::int32_t coins) = 0;

protected:
    Feedback() = default;
    Feedback(const Feedback&) = default;
    Feedback& operator=(const Feedback&) = default;
};
