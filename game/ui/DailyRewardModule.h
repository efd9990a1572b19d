#pragma once

#include <array>
#include <string>
#include <cstdint>
#include <vector>

#include "game/state/SharedRules.h"
#include "platform/core/Component.h"
#include "platform/render/Picture.h"
#include "platform/time/LocalDateTime.h"

namespace platform {
class Button;
class Image;
class Label;
class SceneObject;
} // namespace platform

class UIController;

/// What one day of the calendar pays: coins, spins, or both on the seventh day.
struct DailyReward {
    std::int32_t Coins = 0;
    std::int32_t Spins = 0;
};

/// The seven-day reward calendar: one claim a day along a cycle of seven days, each with its fixed reward.
/// A claim becomes possible 24 hours after the last one; missed days cost nothing, the next claim simply
/// takes the next day of the cycle. Which day can be claimed is worked out once, when the scene starts.
class DailyRewardModule : public platform::Component {
public:
    /// The days of the cycle and what each pays, day 1 first.
    static constexpr int Days = rules::CalendarDays;
    static constexpr std::array<DailyReward, Days> Rewards{{
        {0, 60},
        {0, 40},
        {0, 50},
        {85000, 0},
        {0, 100},
        {100000, 0},
        {250000, 240},
    }};

    platform::SceneObject* DailyRewardMenu = nullptr; ///< the calendar menu. Not owned.
    UIController* uIController = nullptr;
    std::vector<platform::Button*> RewardButtons;      ///< one per day, day 1 first; seven expected. Not owned.
    std::vector<platform::Image*> RewardButtonsImages; ///< the picture of each day's button, same order. Not owned.
    platform::Picture RewardSprite;                    ///< a day that can be claimed now
    platform::Picture GetRewardSprite;                 ///< a day already claimed
    platform::Picture LockRewardSprite;                ///< a day not yet reached
    platform::Picture RewardSpriteBIG;                 ///< the seventh day, claimable
    platform::Picture GetRewardSpriteBIG;              ///< the seventh day, claimed
    platform::Picture LockRewardSpriteBIG;             ///< the seventh day, not yet reached
    double ts = 0.0; ///< seconds since the last claim, worked out at set-up; negative if the clock went back
    platform::Label* CountdownTxt = nullptr;     ///< on the calendar button: the time to the next day, or "Claim!"
    platform::Label* MenuCountdownTxt = nullptr; ///< in the calendar: when the next day opens, or that one is open

    /// Shows the days claimed and locked, makes today's day claimable once 24 hours have passed since the last
    /// claim, and then opens the calendar by itself if the player has already opened it through the tutorial.
    /// Called once by the hub when the scene starts.
    void Initizalization();
    /// Opens the calendar and tells the hub; bound to the calendar button.
    void OpenMenu();
    /// Closes the calendar; the days keep their looks. Bound to the close button.
    void CloseMenu();
    /// The day (0 to 6) that can be claimed now, or -1 when none can.
    int ClaimableDay() const;
    /// Answers a tap on a day that cannot be claimed: the day shakes and the calendar's line says why.
    void RefusedDay(std::int32_t Index);

    /// The text of a wait of `seconds` until the next day opens: "h:mm:ss", hours not padded.
    static std::string CountdownText(double seconds);

    /// Claims day `Index` (0 to 6): marks it claimed, advances the streak, stores the claim time, closes the
    /// calendar and pays the day's reward through the hub. Bound to each day's button with its own index.
    void GetReward(std::int32_t Index);

protected:
    void Update() override;

private:
    // Makes today's day claimable: its picture and its button.
    void OpenToday();
    // The picture of a day in a state: the seventh day has a bigger button with its own pictures.
    const platform::Picture& Look(int index, const platform::Picture& small, const platform::Picture& big) const;
    platform::Button& DayButton(int index) const;
    platform::Image& DayImage(int index) const;

    platform::LocalDateTime m_nextDayAt; // when the next day opens, worked out at set-up and at each claim
    bool m_todayOpen = false;            // a day can be claimed now
    bool m_ready = false;                // set up: the countdown has a day to count to
    std::string m_notice;                // the answer to a tap on a locked day, shown for a moment
    platform::LocalDateTime m_noticeUntil;
};
