#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/time/LocalDateTime.h"

class DiceController;
class EconomyData;
class Feedback;

/// The supply of spins: spends one for each roll, regenerates one every `RollTime` seconds while
/// fewer than `MaxSpin` are held, and at start-up credits the spins earned while the player was away.
/// The countdown's seconds left and the time of its last tick live in the settings store.
class DiceOfflineController : public platform::Component {
public:
    /// A span of time split into whole days, hours, minutes and seconds, each with the sign of the span.
    struct TimeSpan {
        std::int64_t Days = 0;
        std::int64_t Hours = 0;
        std::int64_t Minutes = 0;
        std::int64_t Seconds = 0;
    };

    TimeSpan ts;                              ///< the time since the last timer write, found at start-up
    platform::LocalDateTime dt;               ///< the time of the last timer write, read at start-up
    std::int32_t OfflineSeconds = 0;          ///< seconds away, then what is left after crediting whole spins
    DiceController* diceController = nullptr;
    Feedback* feedback = nullptr; ///< where the supply and the countdown are shown
    const EconomyData* economyData = nullptr;
    std::int32_t Timer = 0;    ///< seconds left until the next spin regenerates
    bool TimerStarted = false; ///< true while "TimerIE" runs

    /// Credits the spins earned since the last timer write, starts the countdown when it should run and
    /// shows the supply and the timer; called once per main-scene start.
    void Initialization();
    /// Spends one spin for a roll; spending from exactly `MaxSpin` restarts and starts the countdown.
    void MinusRoll();
    /// Adds `Count` spins; bought spins (`IsBuyRolls`) leave the countdown running as it is.
    void AddRoll(bool IsBuyRolls, std::int32_t Count);
    /// Restarts the countdown at `RollTime` seconds and stores it with the current time.
    void ResetTimer();

private:
    void StartTimer();
    void StopTimer();
    void DisplayRolls();
    void DisplayTimer();
    // The countdown: one tick a second, the first as soon as it starts.
    platform::Sequence TimerIE();
    void StoreTimer();
    void TellTimeAway(const std::string& what);
};
