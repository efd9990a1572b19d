#include "game/dice/DiceOfflineController.h"

#include <algorithm>
#include <limits>

#include "game/dice/EconomyData.h"
#include "game/state/Profile.h"
#include "game/state/SaveSystem.h"
#include "game/state/SharedRules.h"
#include "game/state/StoreKeys.h"
#include "game/ui/Feedback.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/text/DateTimeText.h"
#include "platform/time/Clock.h"

namespace {

// A device clock set decades off must not overflow the countdown's arithmetic: the time away is held
// to half the range of a 32-bit count of seconds (about 34 years either way).
constexpr std::int64_t MaxOfflineSeconds = std::numeric_limits<std::int32_t>::max() / 2;

DiceOfflineController::TimeSpan SpanBetween(platform::LocalDateTime earlier, platform::LocalDateTime later)
{
    // Integer division truncates toward zero, so every component keeps the sign of the span and the
    // fraction of a second is dropped.
    const std::int64_t seconds = (later.MillisecondsSinceEpoch() - earlier.MillisecondsSinceEpoch()) / 1000;
    DiceOfflineController::TimeSpan span;
    span.Days = seconds / 86400;
    span.Hours = seconds % 86400 / 3600;
    span.Minutes = seconds % 3600 / 60;
    span.Seconds = seconds % 60;
    return span;
}

} // namespace

void DiceOfflineController::Initialization()
{
    RH_ASSERT(economyData && feedback,
        "DiceOfflineController needs economyData and feedback: set them in the scene builder");
    const std::int32_t maxSpin = economyData->maxSpin();
    const std::int32_t rollTime = economyData->rollTime();
    if (Profile::spins() < maxSpin) {
        const platform::LocalDateTime now = GetEngine().GetClock().Now();
        // An unreadable stored time counts as no time away.
        const std::string lastWrite = SaveSystem::GetLastSessionTime();
        const std::optional<platform::LocalDateTime> parsed = platform::ParseDateTime(lastWrite);
        dt = parsed.value_or(now);
        ts = SpanBetween(dt, now);
        const std::int64_t away = ts.Days * 86400 + ts.Hours * 3600 + ts.Minutes * 60 + ts.Seconds;
        OfflineSeconds = static_cast<std::int32_t>(std::clamp(away, -MaxOfflineSeconds, MaxOfflineSeconds));

        Timer = SaveSystem::GetRollsTime();
        if (!parsed)
            TellTimeAway("holds \"" + lastWrite + "\", not a date and time: no spins for the time away, and the "
                         "countdown keeps its "
                + std::to_string(Timer) + " s");
        else if (OfflineSeconds < 0)
            TellTimeAway("holds " + lastWrite + ", " + std::to_string(-static_cast<std::int64_t>(OfflineSeconds))
                + " s ahead of the clock, which was set back: no spins for the time away, and the countdown of "
                + std::to_string(Timer) + " s grows by as much");

        // Whole countdowns that ran out while away, until the supply is full.
        if (OfflineSeconds >= rollTime) {
            while (Profile::spins() < maxSpin && OfflineSeconds >= rollTime) {
                OfflineSeconds -= rollTime;
                Profile::AddSpins(1);
            }
        }

        // The rest of the time away comes off the countdown that was running; a clock set back adds to it.
        if (Profile::spins() < maxSpin) {
            if (Timer == 0)
                ResetTimer();
            Timer = rules::Stepped(Timer, -OfflineSeconds);
            if (Timer <= 0) {
                Profile::AddSpins(1);
                Timer = rules::Stepped(rollTime, -OfflineSeconds);
            }
        }
        // The time away is paid now: the next start counts from this moment, with what is left of the
        // countdown, or it would pay the same time again.
        SaveSystem::SetRollsTime(Timer);
        SaveSystem::SetLastSessionTime(platform::FormatDateTime(now));
        // At start-up the countdown runs only for a player past the opening rolls; a roll from a full
        // supply starts it whatever the level.
        if (Profile::spins() < maxSpin && Profile::diceLevel() > rules::OpeningRolls)
            StartTimer();
    }
    DisplayRolls();
    DisplayTimer();
}

// The spins of the time away are the player's: a start that cannot pay them says why.
void DiceOfflineController::TellTimeAway(const std::string& what)
{
    platform::SettingsStore& store = GetEngine().Store();
    store.Tell(store.FilePath().string() + ": \"" + std::string(StoreKeys::LastSessionTime) + "\" " + what);
}

void DiceOfflineController::MinusRoll()
{
    if (Profile::spins() == 0)
        return;
    // Only a roll from a full supply sets the countdown going; above the maximum it waits until the
    // supply is back at the maximum.
    if (Profile::spins() == economyData->maxSpin()) {
        ResetTimer();
        StartTimer();
    }
    Profile::AddSpins(-1);
    DisplayRolls();
}

void DiceOfflineController::AddRoll(bool IsBuyRolls, std::int32_t Count)
{
    Profile::AddSpins(Count);
    if (Profile::spins() >= economyData->maxSpin())
        StopTimer();
    else if (!IsBuyRolls)
        ResetTimer();
    DisplayRolls();
}

void DiceOfflineController::ResetTimer()
{
    Timer = economyData->rollTime();
    StoreTimer();
    DisplayTimer();
}

void DiceOfflineController::StartTimer()
{
    if (TimerStarted)
        return;
    TimerStarted = true;
    StartSequence("TimerIE", TimerIE());
}

void DiceOfflineController::StopTimer()
{
    TimerStarted = false;
    StopSequence("TimerIE");
}

void DiceOfflineController::DisplayRolls()
{
    feedback->DisplayRolls();
}

void DiceOfflineController::DisplayTimer()
{
    feedback->DisplayTimer(Timer);
}

void DiceOfflineController::StoreTimer()
{
    SaveSystem::SetRollsTime(Timer);
    SaveSystem::SetLastSessionTime(platform::FormatDateTime(GetEngine().GetClock().Now()));
}

platform::Sequence DiceOfflineController::TimerIE()
{
    for (;;) {
        Timer = rules::Stepped(Timer, -1);
        DisplayTimer();
        // A tick that completes a spin stores nothing of its own: AddRoll either restarts the countdown,
        // which stores it afresh, or stops it at the maximum and leaves the store as the last tick wrote it.
        if (Timer <= 0)
            AddRoll(false, 1);
        else
            StoreTimer();
        co_await platform::WaitSeconds(1.0);
    }
}
