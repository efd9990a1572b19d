#include "game/ui/DailyRewardModule.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/data/Sounds.h"
#include "game/state/Profile.h"
#include "game/state/SaveSystem.h"
#include "game/state/SharedRules.h"
#include "game/state/StoreKeys.h"
#include "game/ui/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/text/DateTimeText.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr double SecondsPerDay = 86400.0;
constexpr int BigDay = DailyRewardModule::Days - 1;

} // namespace

void DailyRewardModule::Initizalization()
{
    for (int i = 0; i < static_cast<int>(RewardButtons.size()); ++i) {
        DayButton(i).SetInteractable(false);
        DayImage(i).Picture = Look(i, LockRewardSprite, LockRewardSpriteBIG);
    }
    // The stored streak is read without a range check; a value off the calendar shows no day claimable
    // rather than stopping the scene's start.
    const int today = Profile::rewardDayStreak();
    const bool onCalendar = today >= 0 && today < static_cast<int>(RewardButtons.size());
    for (int i = 0; i < today && i < static_cast<int>(RewardButtons.size()); ++i)
        DayImage(i).Picture = Look(i, GetRewardSprite, GetRewardSpriteBIG);

    const platform::LocalDateTime now = GetEngine().GetClock().Now();
    // The game only stores times it wrote itself; a text it cannot read counts as no claim at all, so the
    // player is never locked out of the calendar by a damaged value.
    const std::optional<platform::LocalDateTime> last = platform::ParseDateTime(SaveSystem::GetLastGetRewardTime());
    ts = now.SecondsSince(last ? *last : now.AddDays(-3));
    m_todayOpen = false;
    m_ready = true;
    // A clock set back before the claim counts the day from now, so the wait never grows beyond a day.
    m_nextDayAt = ts < 0.0 ? now.AddDays(1) : now.AddSeconds(SecondsPerDay - ts);

    if (ts / SecondsPerDay >= 1.0 && onCalendar) {
        OpenToday();
        // Once the player has found the calendar through the tutorial's hand, a waiting reward opens it.
        if (GetEngine().Store().HasKey(StoreKeys::EnableHandCalendarButton))
            DailyRewardMenu->SetActive(true);
    }
}

void DailyRewardModule::OpenToday()
{
    const int today = Profile::rewardDayStreak();
    if (today < 0 || today >= static_cast<int>(RewardButtons.size()))
        return;
    DayImage(today).Picture = Look(today, RewardSprite, RewardSpriteBIG);
    DayButton(today).SetInteractable(true);
    m_todayOpen = true;
}

// The countdown on the button and in the calendar; when it runs out in a running game, the day opens
// there and then rather than at the next start.
void DailyRewardModule::Update()
{
    if (!m_ready)
        return;
    const double left = m_nextDayAt.SecondsSince(GetEngine().GetClock().Now());
    if (!m_todayOpen && left <= 0.0)
        OpenToday();
    if (CountdownTxt)
        CountdownTxt->Text = m_todayOpen ? "Claim!" : CountdownText(left);
    if (MenuCountdownTxt && !m_notice.empty() && GetEngine().GetClock().Now() < m_noticeUntil) {
        MenuCountdownTxt->Text = m_notice;
    } else if (MenuCountdownTxt) {
        std::string line = m_todayOpen ? "Your reward is ready: tap the glowing day!" : "Next reward in ";
        if (!m_todayOpen)
            line += CountdownText(left);
        MenuCountdownTxt->Text = std::move(line);
    }
}

int DailyRewardModule::ClaimableDay() const
{
    return m_todayOpen ? Profile::rewardDayStreak() : -1;
}

void DailyRewardModule::RefusedDay(std::int32_t Index)
{
    if (Index < 0 || Index >= static_cast<int>(RewardButtons.size()))
        return;
    if (auto* shake = RewardButtons[static_cast<size_t>(Index)]->Object().GetComponent<platform::Animator>())
        shake->Play("Shake");
    const int today = Profile::rewardDayStreak();
    if (Index < today)
        m_notice = "Claimed: come back for the next day!";
    else if (Index == today) {
        m_notice = "This day opens in ";
        m_notice += CountdownText(m_nextDayAt.SecondsSince(GetEngine().GetClock().Now()));
    }
    else
        m_notice = "Claim the days in order, one a day!";
    m_noticeUntil = GetEngine().GetClock().Now().AddSeconds(2.0);
}

std::string DailyRewardModule::CountdownText(double seconds)
{
    // Whole seconds, rounded up, so that "0:00:00" shows only when the day opens.
    const auto total = static_cast<std::int64_t>(std::ceil(std::max(seconds, 0.0)));
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t secs = total % 60;
    std::string text = std::to_string(total / 3600);
    text += minutes < 10 ? ":0" : ":";
    text += std::to_string(minutes);
    text += secs < 10 ? ":0" : ":";
    text += std::to_string(secs);
    return text;
}

void DailyRewardModule::OpenMenu()
{
    DailyRewardMenu->SetActive(true);
    uIController->DailyOpenMenu();
}

void DailyRewardModule::CloseMenu()
{
    DailyRewardMenu->SetActive(false);
}

void DailyRewardModule::GetReward(std::int32_t Index)
{
    RH_ASSERT(Index >= 0 && Index < Days, "DailyRewardModule::GetReward: the day index must be 0 to 6");
    DayButton(Index).SetInteractable(false);
    GetEngine().GetAudio().Play(sounds::Claim);
    DayImage(Index).Picture = Look(Index, GetRewardSprite, GetRewardSpriteBIG);

    // The streak moves on whichever day was pressed; only today's button can be pressed.
    Profile::SetRewardDayStreak(rules::Stepped(Profile::rewardDayStreak(), 1));
    SaveSystem::SetLastGetRewardTime(platform::FormatDateTime(GetEngine().GetClock().Now()));
    m_todayOpen = false;
    m_nextDayAt = GetEngine().GetClock().Now().AddDays(1);
    DailyRewardMenu->SetActive(false);

    // The seventh day pays its coins first, then opens the spin reward menu.
    const DailyReward& reward = Rewards[static_cast<size_t>(Index)];
    if (reward.Coins > 0) {
        const std::int32_t before = Profile::money();
        Profile::AddMoney(reward.Coins);
        uIController->MoneyToString(before);
        uIController->DiceMoneyShow(reward.Coins);
    }
    if (reward.Spins > 0) {
        Profile::AddSpins(reward.Spins);
        uIController->SetSpinDailyPrizeMenu(reward.Spins);
    }
    uIController->GetDailyReward();
}

const platform::Picture& DailyRewardModule::Look(
    int index, const platform::Picture& small, const platform::Picture& big) const
{
    return index == BigDay ? big : small;
}

platform::Button& DailyRewardModule::DayButton(int index) const
{
    RH_ASSERT(index >= 0 && index < static_cast<int>(RewardButtons.size()),
        "DailyRewardModule: no button for this day; give the calendar seven day buttons");
    return *RewardButtons[static_cast<size_t>(index)];
}

platform::Image& DailyRewardModule::DayImage(int index) const
{
    RH_ASSERT(index >= 0 && index < static_cast<int>(RewardButtonsImages.size()),
        "DailyRewardModule: no picture for this day; give the calendar seven day images");
    return *RewardButtonsImages[static_cast<size_t>(index)];
}
