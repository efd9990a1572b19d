#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using SettingValue = std::variant<std::int32_t, std::string>;

/// The player's persistent key-value store: named integers and texts, kept in one JSON file.
///
/// Keys are compared exactly, case included. A write is visible to later reads at once and reaches
/// disk only with `Save`. A damaged file is kept aside under a new name and never overwritten; the
/// last good copy (`settings.json.bak`, the file of the previous save) is used instead.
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

    /// Flushes every value to disk atomically; on failure one line goes to the diagnostics stream, false is returned
    /// and the values in memory are kept.
    [[nodiscard]] bool Save();

    /// The keys whose value was set to something new, or removed, since the last successful Save, sorted; setting a
    /// key to the value it holds changes nothing. Lets the game save soon after a change without saving every frame.
    const std::set<std::string, std::less<>>& UnsavedKeys() const { return m_unsavedKeys; }

    /// Every key with its value, sorted by key (for the state dump at exit).
    const ValueMap& Values() const;
    /// A number that changes with every change of the values and that no other state of any store has: what a
    /// caller learnt of the values holds while it stays the same.
    std::uint64_t Version() const { return m_version; }

    /// Tells `line` on the store's diagnostics stream as "rollhouse: LINE"; for the readers of stored values to report
    /// a value they could not take as it was.
    void Tell(const std::string& line);

    /// The file behind the store; empty for an in-memory store.
    const std::filesystem::path& FilePath() const;

private:
    SettingsStore(std::filesystem::path file, std::ostream& diagnostics);

    void Load();
    void RemoveLeftoverTemporaries() const;
    void KeepDamagedBackupAside();
    std::string LoadLastGoodCopy(std::string& faults);
    bool KeepPreviousSave(std::string& error);
    std::filesystem::path BackupPath() const;

    void Set(std::string_view key, SettingValue value);
    static std::uint64_t NextVersion()
    {
        static std::uint64_t versions = 0;
        return ++versions;
    }

    ValueMap m_values;
    std::set<std::string, std::less<>> m_unsavedKeys;
    std::uint64_t m_version = NextVersion();
    std::filesystem::path m_file;
    std::ostream* m_diagnostics;
    // The bytes of settings.json as this store last loaded or wrote them; empty when it expects no
    // file there. A file on disk that differs was changed behind the store's back.
    std::optional<std::string> m_diskContent;
};

} // namespace platform
