#pragma once

#include <cstdint>
#include <string>

#include "platform/store/SaveFault.h"
#include "platform/store/SettingsStore.h"

/// Moves the player's progress between Profile and the settings store: loads it once per process
/// when the first scene starts and writes it all back a second after a change during play, before a
/// scene changes and when the app loses focus. It decides only when to save: what follows a failed
/// save is the store's to decide. Also keeps the three stored times of the spin timer and the daily reward.
class SaveSystem {
public:
    SaveSystem() = delete;

    /// Loads the profile, asks for 60 frames a second and the en-US culture; does nothing after its first call in the
    /// process.
    static void Initialization();
    /// Writes every persisted profile field and flushes the store to disk, unless the store holds the save after a
    /// failure; called when the app loses focus.
    static void Save();
    /// Saves soon after a change the player would miss; called once a frame with the seconds of the player's own
    /// time the frame stands for (Scene::RealDeltaTime). Writes at most once every `SaveEvery` of those seconds, and
    /// only when a profile field or a stored key other than the spin timer's changed since the last save, so a
    /// hold-to-build does not write at every build, and a run faster than real time writes no more often than play
    /// in real time does. The seconds reach the store too, which times its wait after a failed save by them.
    static void SaveSoon(double realSeconds);
    /// Saves at once when anything but the spin timer changed since the last save; called before a scene change.
    static void SaveIfChanged();
    /// Most seconds of the player's time whose play a crash can take back.
    static constexpr double SaveEvery = 1.0;
    /// Seconds of the player's time before a save that failed (a full disk, a folder gone) is tried again during play;
    /// the store's wait.
    static constexpr double RetryAfterFailure = platform::SettingsStore::RetryAfterFailure;
    /// Why the progress is not reaching the disk, or `SaveFault::None` while saves work; for the notice on screen.
    static platform::SaveFault SavingFault();

    /// Records the prize code of a roll whose spin is spent and whose prize is not paid yet, so that a quit or a
    /// crash before the payout pays it at the next start instead.
    static void SetPendingPrize(std::int32_t code);
    /// Forgets the recorded prize once it is paid.
    static void ClearPendingPrize();
    /// The recorded prize code, or -1 when every roll is paid. A record that is not one of the `codes` prize codes
    /// as an integer (below 0, past them, a fraction, a text) is told in one line and dropped, and reads as -1.
    static std::int32_t GetPendingPrize(std::int32_t codes);
    /// Loads the profile again from the store, every field from its default as in a fresh process; called once an
    /// imported save has replaced the one loaded, so that the profile in memory never goes over it.
    static void LoadAgain();
    /// Whether stored values hold the player's progress: a profile field holding a number.
    static bool HoldsProgress(const platform::SettingsStore::ValueMap& values);

    /// True once the profile has been loaded in this process.
    static bool isInit() { return IsInit; }

    /// The local date and time of the last spin-timer write, as date-time text.
    static void SetLastSessionTime(const std::string& Value);
    /// The stored text, or the current local date and time when there is none.
    static std::string GetLastSessionTime();
    /// The local date and time at which the last daily reward was taken, as date-time text.
    static void SetLastGetRewardTime(const std::string& Value);
    /// The stored text, or the current local date and time minus three days when there is none.
    static std::string GetLastGetRewardTime();
    /// Seconds left until the next spin regenerates.
    static void SetRollsTime(std::int32_t Value);
    /// The stored seconds, or 0 when there are none; a stored value that is no sound one is told and brought to the
    /// nearest that is (0 and up).
    static std::int32_t GetRollsTime();

    /// Forgets that the profile was loaded, as in a fresh process. For tests.
    static void ResetForTests()
    {
        IsInit = false;
        SinceSave = 0.0;
    }

private:
    static bool IsInit;
    static double SinceSave; // the player's seconds since the last save asked for, or since the first change after it
    static void SaveProfile(platform::SettingsStore::SaveAsk ask);
};
