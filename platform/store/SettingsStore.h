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

    /// Flushes every value to disk atomically; on failure false is returned and the values in memory are kept. The
    /// first of a run of failures tells one line on the diagnostics stream (the file and the system's error), the
    /// first save that works after them another; the failures between tell nothing. Writing in the background, it
    /// hands the values over and returns at once: false then tells that a save handed over earlier has failed since
    /// Save or TakeFailedSave last said so.
    [[nodiscard]] bool Save();

    /// From now on each Save is written to disk on a thread of its own, one after another, and a frame never waits for
    /// the disk. A save cut short by a crash still leaves the file of the save before. A save that fails tells its
    /// line as it fails, and the keys it held count as unsaved again. The thread starts with the first save. Nothing
    /// changes for an in-memory store.
    void WriteInBackground();

    /// Returns once every save handed over has reached the disk or failed, or is held after a failure until the next
    /// save; at once when not writing in the background.
    void WaitForSaves();

    /// What the latest save written came to: `SaveFault::None` until one fails and again once one works. Writing in
    /// the background, it changes as the writer's thread finishes each save.
    SaveFault LastSaveFault() const;

    /// Whether a save written in the background has failed since Save or this last said so; its line is told by now.
    /// Lets the game wait before trying again, as after a Save that returned false.
    bool TakeFailedSave();

    /// The keys whose value was set to something new, or removed, since the last successful Save (writing in the
    /// background: since the last Save, and those of saves that failed), sorted; setting a key to the value it holds
    /// changes nothing. Lets the game save soon after a change without saving every frame.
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
    void RemoveLeftoverTemporaries() const;
    void KeepDamagedBackupAside();
    std::string LoadLastGoodCopy(std::string& faults);
    std::filesystem::path BackupPath() const;
    void CollectSaves() const;
    void FinishSaves();

    void Set(std::string_view key, SettingValue value);
    static std::uint64_t NextVersion()
    {
        static std::uint64_t versions = 0;
        return ++versions;
    }

    ValueMap m_values;
    // Mutable: the keys of saves that failed in the background count again when next asked for.
    mutable std::set<std::string, std::less<>> m_unsavedKeys;
    std::uint64_t m_version = NextVersion();
    // The writer's thread holds it too, so it lasts while a save is written, whatever becomes of the store.
    std::shared_ptr<Disk> m_disk;
    std::unique_ptr<SaveWriter> m_writer;
    bool m_writeInBackground = false;
    mutable bool m_failedSaveUnseen = false; // a background save failed, and neither Save nor TakeFailedSave said so
};

} // namespace platform
