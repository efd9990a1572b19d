#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/SaveFault.h"

namespace platform {

class SaveWriter;

using SettingValue = std::variant<std::int32_t, std::string>;

/// The player's persistent key-value store: named integers and texts, kept in one JSON file.
///
/// Keys are compared exactly, case included. A write is visible to later reads at once and reaches
/// disk only with `Save`. A damaged file is kept aside under a new name and never overwritten; the
/// last good copy (`settings.json.bak`, the file of the previous save) is used instead. A number in the
/// file that is no 32-bit integer (a fraction, an exponent, one beyond the range) is kept as the text it
/// is written as, for its reader to take the nearest value it can use; a value of any other kind is
/// dropped with one line.
class SettingsStore {
public:
    using ValueMap = std::map<std::string, SettingValue, std::less<>>;

    /// An empty store that lives in memory only; Save succeeds and writes nothing. For tests and tools.
    SettingsStore();

    /// Opens the store kept in `directory / "settings.json"` and loads it at once, telling each problem as one line on
    /// `diagnostics`, which must outlive the store; the folder must exist.
    static SettingsStore Open(const std::filesystem::path& directory, std::ostream& diagnostics);

    /// Whether a value of either kind is stored under `key`.
    bool HasKey(std::string_view key) const;

    /// The integer under `key`, or `fallback` when the key is missing or holds a text.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;

    /// The text under `key`, or `fallback` when missing or an integer.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// Stores `value` under `key`, replacing a value of either kind.
    void SetInt(std::string_view key, std::int32_t value);

    /// Stores the UTF-8 text `value` under `key`, replacing a value of either kind; bytes that are not UTF-8 are saved
    /// as U+FFFD.
    void SetString(std::string_view key, std::string value);

    /// Removes `key` and its value; a missing key is no error.
    void DeleteKey(std::string_view key);

    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;
    /// Waits for a save still being written in the background, and writes one held after a failure.
    ~SettingsStore();

    /// How soon a save asked for is to reach the disk.
    enum class SaveAsk {
        Now,  ///< a scene change, a focus loss, the end: tried unless a failure in the background is still untold
        Soon, ///< a save during play: held besides for `RetryAfterFailure` seconds of the player's time after a failure
    };
    /// What a save asked for came to.
    enum class SaveOutcome {
        Written,    ///< on the disk (an in-memory store: at once, with nothing written)
        HandedOver, ///< writing in the background: handed to the writer, which tells what came of it later
        Held,       ///< not tried, as a save failed just before: the values wait for a later save, their keys unsaved
        Failed,     ///< tried, and it did not reach the disk; the values in memory are kept, their keys unsaved
    };
    /// Seconds of the player's time, counted by PassTime, for which a save asked for soon is held after a failure: a
    /// full disk or a folder gone is not tried at every change while it stays so.
    static constexpr double RetryAfterFailure = 30.0;

    /// Flushes every value to disk atomically, or holds it, and says which. The store alone decides what follows a
    /// failure. The first of a run of failures tells one line on the diagnostics stream (the file and the system's
    /// error), the first save that works after them another; the failures between tell nothing. A failure is followed
    /// by held saves: the next one asked for now when the failure happened in the background and no one has looked
    /// since (PassTime, TakeFailedSave or this), and those asked for soon until `RetryAfterFailure` seconds have
    /// passed. Writing in the background, a held save still reaches the disk if the store ends before the next one.
    [[nodiscard]] SaveOutcome Save(SaveAsk ask);
    /// Save(SaveAsk::Now), true when the values are written or handed over.
    [[nodiscard]] bool Save();

    /// From now on each Save is written to disk on a thread of its own, one after another, and a frame never waits for
    /// the disk. A save cut short by a crash still leaves the file of the save before. A save that fails is told, and
    /// the keys it held count as unsaved again, when the store next looks at its writer: in PassTime, WaitForSaves,
    /// TakeFailedSave, a Save or its end. The thread starts with the first save. Nothing changes for an in-memory
    /// store.
    void WriteInBackground();

    /// Called once a frame with the player's seconds the frame stands for: tells what came of the saves written in
    /// the background since the last look, and counts the seconds toward the wait after a failure. A failure learnt
    /// here counts as told: the next save asked for now is tried.
    void PassTime(double seconds);

    /// Returns once every save handed over has reached the disk or failed, or is held after a failure until the next
    /// save, and tells what came of them; at once when not writing in the background.
    void WaitForSaves();

    /// What the latest save written came to: `SaveFault::None` until one fails and again once one works. Writing in
    /// the background, it changes as the writer's thread finishes each save.
    SaveFault LastSaveFault() const;

    /// Looks at the writer, as PassTime does without the time, and says whether a save written in the background has
    /// failed since Save or this last said so; the next save asked for now is then tried.
    bool TakeFailedSave();

    /// The keys whose value was set to something new, or removed, since the last successful Save (writing in the
    /// background: since the last Save handed over, and those of saves that failed, as far as the store has looked),
    /// sorted; setting a key to the value it holds changes nothing. Lets the game save soon after a change without
    /// saving every frame.
    const std::set<std::string, std::less<>>& UnsavedKeys() const;

    /// Every key with its value, sorted by key (for the state dump at exit).
    const ValueMap& Values() const;
    /// A number that changes with every change of the values and that no other state of any store has: what a
    /// caller learnt of the values holds while it stays the same.
    std::uint64_t Version() const { return m_version; }

    /// Tells `line` on the store's diagnostics stream as "rollhouse: LINE"; for the readers of stored values to report
    /// a value they could not take as it was.
    void Tell(const std::string& line);

    /// Whether a set of stored values holds the player's progress; the store itself cannot tell.
    using ProgressTest = std::function<bool(const ValueMap& values)>;
    /// When the values loaded from settings.json hold no progress and the last good copy beside it does, that
    /// settings.json is damage like any other: it is kept aside, the last good copy is loaded in its place, and one
    /// line says so. Otherwise nothing changes. The next save would rotate such a file over the last good copy, so
    /// this is called once, after Open and before the first Save.
    void KeepProgress(const ProgressTest& holdsProgress);

    /// The file behind the store; empty for an in-memory store.
    const std::filesystem::path& FilePath() const;

private:
    struct Disk;
    SettingsStore(std::filesystem::path file, std::ostream& diagnostics);

    void Load();
    void KeepDamagedBackupAside();
    std::string LoadLastGoodCopy(std::string& faults);
    std::filesystem::path BackupPath() const;
    void CollectSaves();
    void FinishSaves();
    bool Holds(SaveAsk ask);

    void Set(std::string_view key, SettingValue value);
    static std::uint64_t NextVersion()
    {
        static std::uint64_t versions = 0;
        return ++versions;
    }

    ValueMap m_values;
    std::set<std::string, std::less<>> m_unsavedKeys;
    std::uint64_t m_version = NextVersion();
    // The writer's thread holds it too, so it lasts while a save is written, whatever becomes of the store.
    std::shared_ptr<Disk> m_disk;
    std::unique_ptr<SaveWriter> m_writer;
    bool m_writeInBackground = false;
    bool m_failedSaveUnseen = false; // a background save failed, and nothing has looked since
    double m_retryIn = 0.0;          // the player's seconds before a save asked for soon is tried again
};

} // namespace platform
