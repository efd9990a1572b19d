#include "platform/store/SettingsStore.h"

#include "platform/store/AtomicFile.h"
#include "platform/store/PersistentStorage.h"
#include "platform/store/SaveWriter.h"
#include "platform/store/StoreFiles.h"
#include "platform/store/StoreJson.h"

#include <atomic>
#include <cerrno>
#include <iostream>
#include <sys/stat.h>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.json";

} // namespace

// The store's file and what the store knows of it: all that writing a save needs, on whichever thread it runs.
struct SettingsStore::Disk {
    Disk(fs::path path, std::ostream* stream) : file(std::move(path)), diagnostics(stream) {}

    fs::path file;
    std::ostream* diagnostics;
    // The bytes of settings.json as this store last loaded or wrote them; empty when it expects no
    // file there. A file on disk that differs was changed behind the store's back.
    std::optional<std::string> content;
    // What the last write came to. Only the writing thread sets it; the game's thread reads it to show the fault.
    std::atomic<SaveFault> fault = SaveFault::None;

    fs::path BackupPath() const
    {
        fs::path backup = file;
        backup += ".bak";
        return backup;
    }

    bool KeepPreviousSave(std::string& lines, std::string& error, int& errorNumber);
    bool Write(std::string bytes, std::string& lines);
};

SettingsStore::SettingsStore() : m_disk(std::make_shared<Disk>(fs::path(), &std::cerr)) {}

SettingsStore::SettingsStore(std::filesystem::path file, std::ostream& diagnostics)
    : m_disk(std::make_shared<Disk>(std::move(file), &diagnostics))
{
}

SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;

SettingsStore& SettingsStore::operator=(SettingsStore&& other) noexcept
{
    // The save this store may still be writing, or holding, ends first, and is told of.
    FinishSaves();
    m_values = std::move(other.m_values);
    m_unsavedKeys = std::move(other.m_unsavedKeys);
    m_version = other.m_version;
    m_writer = std::move(other.m_writer);
    m_writeInBackground = other.m_writeInBackground;
    m_disk = std::move(other.m_disk);
    m_failedSaveUnseen = other.m_failedSaveUnseen;
    m_retryIn = other.m_retryIn;
    return *this;
}

SettingsStore::~SettingsStore()
{
    FinishSaves();
}

// A save held after a failure is written too: the store's last chance.
void SettingsStore::FinishSaves()
{
    if (!m_writer)
        return;
    m_writer->Flush();
    CollectSaves();
}

SettingsStore SettingsStore::Open(const std::filesystem::path& directory, std::ostream& diagnostics)
{
    SettingsStore store(directory / kFileName, diagnostics);
    store.Load();
    return store;
}

bool SettingsStore::HasKey(std::string_view key) const
{
    return m_values.find(key) != m_values.end();
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return fallback;
    const auto* value = std::get_if<std::int32_t>(&found->second);
    return value != nullptr ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return std::string(fallback);
    const auto* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value)
{
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string value)
{
    Set(key, std::move(value));
}

void SettingsStore::Set(std::string_view key, SettingValue value)
{
    const auto found = m_values.find(key);
    if (found != m_values.end() && found->second == value)
        return;
    if (found != m_values.end())
        found->second = std::move(value);
    else
        m_values.emplace(std::string(key), std::move(value));
    m_version = NextVersion();
    if (!m_unsavedKeys.contains(key))
        m_unsavedKeys.emplace(key);
}

void SettingsStore::DeleteKey(std::string_view key)
{
    if (const auto found = m_values.find(key); found != m_values.end()) {
        m_values.erase(found);
        m_version = NextVersion();
        m_unsavedKeys.emplace(key);
    }
}

const SettingsStore::ValueMap& SettingsStore::Values() const
{
    return m_values;
}

const std::filesystem::path& SettingsStore::FilePath() const
{
    return m_disk->file;
}

std::filesystem::path SettingsStore::BackupPath() const
{
    return m_disk->BackupPath();
}

void SettingsStore::Tell(const std::string& line)
{
    *m_disk->diagnostics << "rollhouse: " << line << '\n';
}

// Ends the line that tells what was loaded in place of settings.json.
std::string SettingsStore::LoadLastGoodCopy(std::string& faults)
{
    const fs::path backup = BackupPath();
    const std::string name = backup.filename().string();
    const FileRead read = ReadWholeFile(backup);
    if (IsAbsent(read))
        return "started from an empty store";
    const ParsedStore parsed = ParseStore(read);
    if (parsed.object) {
        AdoptStoredValues(*parsed.object, backup, m_values, faults);
        m_version = NextVersion();
        return "loaded the last good copy " + name;
    }
    // Left in place, the next save's rotation would overwrite it.
    return "started from an empty store; the last good copy " + name + " is damaged too (" + parsed.fault + ") and "
        + KeepAside(backup);
}

// The next save would rotate the loaded file over a damaged backup, losing whatever it holds.
void SettingsStore::KeepDamagedBackupAside()
{
    const FileRead read = ReadWholeFile(BackupPath());
    if (IsAbsent(read))
        return;
    const ParsedStore parsed = ParseStore(read);
    if (!parsed.object)
        Tell(BackupPath().string() + " is damaged (" + parsed.fault + "); " + KeepAside(BackupPath()));
}

void SettingsStore::Load()
{
    RemoveLeftoverTemporaries(m_disk->file, BackupPath());
    std::string faults;
    const FileRead read = ReadWholeFile(m_disk->file);
    if (IsAbsent(read)) {
        // No file but a backup: a crash came right after a damaged file was moved aside, before the
        // next save, so the backup is the player's progress. With neither, this is a first start.
        struct stat backup {};
        if (::lstat(BackupPath().c_str(), &backup) != 0)
            return;
        const std::string outcome = LoadLastGoodCopy(faults);
        Tell(m_disk->file.string() + " is missing; " + outcome);
    } else if (ParsedStore parsed = ParseStore(read); parsed.object) {
        AdoptStoredValues(*parsed.object, m_disk->file, m_values, faults);
        m_version = NextVersion();
        m_disk->content = *read.bytes;
        KeepDamagedBackupAside();
    } else {
        const std::string aside = KeepAside(m_disk->file);
        const std::string outcome = LoadLastGoodCopy(faults);
        Tell(m_disk->file.string() + " is damaged (" + parsed.fault + "); " + aside + " and " + outcome);
    }
    *m_disk->diagnostics << faults;
}

void SettingsStore::KeepProgress(const ProgressTest& holdsProgress)
{
    // Only values loaded from settings.json itself are weighed; a store that started empty or from the last good
    // copy has nothing better beside it.
    if (!m_disk->content || holdsProgress(m_values))
        return;
    const fs::path backup = BackupPath();
    const FileRead read = ReadWholeFile(backup);
    if (IsAbsent(read))
        return;
    const ParsedStore parsed = ParseStore(read);
    if (!parsed.object)
        return; // a damaged backup was kept aside as the store was opened
    ValueMap kept;
    std::string faults;
    AdoptStoredValues(*parsed.object, backup, kept, faults);
    if (!holdsProgress(kept))
        return;
    fs::path aside;
    std::string error;
    std::string outcome;
    if (MoveAside(m_disk->file, aside, error)) {
        outcome = "kept it as " + aside.string();
        m_disk->content.reset(); // the next save finds no file to rotate over the backup
    } else {
        // The next save rotates the file over the backup then, but writes the backup's progress beside it.
        outcome = "could not keep it aside (" + error + ")";
    }
    m_values = std::move(kept);
    m_version = NextVersion();
    Tell(m_disk->file.string() + " holds no progress; " + outcome + " and loaded the last good copy "
        + backup.filename().string());
    *m_disk->diagnostics << faults;
}

// Before the new save replaces settings.json, the file there becomes the backup, or is kept aside when
// it is damaged.
bool SettingsStore::Disk::KeepPreviousSave(std::string& lines, std::string& error, int& errorNumber)
{
    const FileRead read = ReadWholeFile(file);
    if (IsAbsent(read))
        return true;
    if (read.bytes && read.bytes == content)
        return RotateIntoBackup(file, BackupPath(), *read.bytes, error, errorNumber);

    // Changed behind the store's back: another copy of the game, a hand edit or a disk fault.
    const ParsedStore parsed = ParseStore(read);
    if (parsed.object) {
        lines += "rollhouse: " + file.string() + " changed on disk since it was loaded; keeping that copy as "
            + BackupPath().filename().string() + "\n";
        // Told once: should this save fail, the next one finds the copy it has already seen.
        content = *read.bytes;
        return RotateIntoBackup(file, BackupPath(), *read.bytes, error, errorNumber);
    }
    fs::path aside;
    if (!MoveAside(file, aside, error)) {
        errorNumber = errno;
        error = "cannot keep the damaged file aside (" + error + ")";
        return false;
    }
    lines += "rollhouse: " + file.string() + " was damaged on disk (" + parsed.fault + "); kept it as " + aside.string()
        + "\n";
    return true;
}

// A full or read-only disk fails every save until it is mended: that is told once, as the saves begin to fail, and
// once more when one works again, not at each try between. The game goes on trying at its usual pace.
bool SettingsStore::Disk::Write(std::string bytes, std::string& lines)
{
    std::string error;
    int errorNumber = 0;
    if (!KeepPreviousSave(lines, error, errorNumber) || !WriteFileAtomically(file, bytes, error, errorNumber)) {
        if (fault.exchange(SaveFaultOf(errorNumber)) == SaveFault::None)
            lines += "rollhouse: could not save " + file.string() + ": " + error
                + "; the game plays on and keeps trying\n";
        return false;
    }
    content = std::move(bytes);
    FlushPersistentStorage();
    if (fault.exchange(SaveFault::None) != SaveFault::None)
        lines += "rollhouse: saving works again: " + file.string() + "\n";
    return true;
}

// Every decision on what follows a failed save is made here: the writer only writes and reports.
bool SettingsStore::Holds(SaveAsk ask)
{
    CollectSaves();
    // A failure the game has not looked at yet is told by holding the save after it, whatever its ask.
    const bool untold = std::exchange(m_failedSaveUnseen, false);
    return untold || (ask == SaveAsk::Soon && m_retryIn > 0.0);
}

SettingsStore::SaveOutcome SettingsStore::Save(SaveAsk ask)
{
    if (m_disk->file.empty()) {
        m_unsavedKeys.clear();
        return SaveOutcome::Written;
    }
    std::string content = StoreText(m_values);
    if (Holds(ask)) {
        // In the background the held values still reach the disk should the store end before the next save.
        if (m_writer)
            m_writer->Submit(std::move(content), m_unsavedKeys, SaveWriter::When::Later);
        return SaveOutcome::Held;
    }
    m_retryIn = 0.0;
    if (m_writeInBackground && !m_writer)
        m_writer = std::make_unique<SaveWriter>(
            [disk = m_disk](const std::string& content, std::string& lines) { return disk->Write(content, lines); });
    if (m_writer) {
        m_writer->Submit(std::move(content), std::exchange(m_unsavedKeys, {}));
        return SaveOutcome::HandedOver;
    }
    std::string lines;
    const bool written = m_disk->Write(std::move(content), lines);
    *m_disk->diagnostics << lines;
    if (!written) {
        m_retryIn = RetryAfterFailure;
        return SaveOutcome::Failed;
    }
    m_unsavedKeys.clear();
    return SaveOutcome::Written;
}

bool SettingsStore::Save()
{
    const SaveOutcome outcome = Save(SaveAsk::Now);
    return outcome == SaveOutcome::Written || outcome == SaveOutcome::HandedOver;
}

// The writer's thread is made by the first save, not here: while the window's driver loads on another
// thread, making a thread waits for the loader (every thread needs its share of the libraries' thread
// storage), and the start would wait with it.
void SettingsStore::WriteInBackground()
{
    m_writeInBackground = !m_disk->file.empty();
}

void SettingsStore::PassTime(double seconds)
{
    CollectSaves();
    m_failedSaveUnseen = false;
    m_retryIn -= seconds;
}

void SettingsStore::WaitForSaves()
{
    if (!m_writer)
        return;
    m_writer->Wait();
    CollectSaves();
}

SaveFault SettingsStore::LastSaveFault() const
{
    return m_disk->fault.load();
}

bool SettingsStore::TakeFailedSave()
{
    CollectSaves();
    return std::exchange(m_failedSaveUnseen, false);
}

const std::set<std::string, std::less<>>& SettingsStore::UnsavedKeys() const
{
    return m_unsavedKeys;
}

// Tells what came of the saves written in the background since the last look. The keys of those that failed are
// unsaved again; a failure starts the wait before saves asked for soon are tried, and holds the next save asked for
// now unless something looks first.
void SettingsStore::CollectSaves()
{
    if (!m_writer)
        return;
    SaveWriter::Outcome outcome = m_writer->TakeOutcome();
    if (!outcome.lines.empty())
        *m_disk->diagnostics << outcome.lines;
    m_unsavedKeys.merge(outcome.unsaved);
    if (outcome.failed) {
        m_failedSaveUnseen = true;
        m_retryIn = RetryAfterFailure;
    }
}

} // namespace platform
