#include "platform/store/SettingsStore.h"

#include "platform/store/AtomicFile.h"
#include "platform/store/PersistentStorage.h"
#include "platform/store/SaveWriter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kFileName = "settings.json";

struct FileRead {
    std::optional<std::string> bytes;
    int error = 0;
    bool notRegular = false; // a folder, a pipe or a device where the file belongs
};

FileRead ReadWholeFile(const fs::path& path)
{
    FileRead result;
    // Without O_NONBLOCK a pipe put where the file belongs would hold the start until something wrote to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        result.notRegular = true;
        ::close(fd);
        return result;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            result.error = errno;
            ::close(fd);
            return result;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    result.bytes = std::move(bytes);
    return result;
}

// A missing file, or a data folder that is itself missing, is a first start rather than damage.
bool IsAbsent(const FileRead& read)
{
    return !read.bytes && (read.error == ENOENT || read.error == ENOTDIR);
}

// Whether `value` is a 32-bit integer, which the store holds as one.
bool IsInt32(const Json& value)
{
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min()
        && value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
}

// Why a stored value cannot be taken (the store holds 32-bit integers and texts), or an empty text when it can.
// Any other number is kept as its text: its reader knows what the nearest value it can use is, and says so.
std::string Unusable(const Json& value)
{
    if (value.is_string() || value.is_number())
        return {};
    if (value.is_array())
        return "an array, not an integer or a text";
    if (value.is_object())
        return "an object, not an integer or a text";
    return value.dump() + ", not an integer or a text";
}

// The JSON object a file holds, or why it holds none.
struct Parsed {
    std::optional<Json> object;
    std::string fault;
};

// The JSON library's own reader, told to report a fault instead of throwing it: the browser build
// runs without exceptions.
struct ReaderWithoutExceptions : nlohmann::detail::json_sax_dom_parser<Json> {
    explicit ReaderWithoutExceptions(Json& into) : json_sax_dom_parser(into, false) {}
    // A fraction or an exponent is no 32-bit integer: it is kept as the file spells it (1e3, not 1000.0).
    bool number_float(double, const std::string& spelling)
    {
        std::string text = spelling;
        return json_sax_dom_parser::string(text);
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&)
    {
        failed = true;
        errorByte = position;
        return false;
    }
    bool failed = false;
    std::size_t errorByte = 0;
};

Parsed ParseObject(const FileRead& read)
{
    Parsed result;
    if (read.notRegular) {
        result.fault = "not a regular file";
        return result;
    }
    if (!read.bytes) {
        result.fault = std::string("cannot be read: ") + std::strerror(read.error);
        return result;
    }
    if (read.bytes->find_first_not_of(" \t\r\n") == std::string::npos) {
        result.fault = "empty file";
        return result;
    }
    Json json;
    ReaderWithoutExceptions reader(json);
    if (!Json::sax_parse(*read.bytes, &reader) || reader.failed) {
        result.fault = "parse error at byte " + std::to_string(reader.errorByte);
        return result;
    }
    // Keys that are all unusable leave nothing of the player's progress: that is damage, and such a file
    // must never become the last good copy.
    if (json.is_object() && !json.empty()
        && std::none_of(json.begin(), json.end(), [](const Json& value) { return Unusable(value).empty(); }))
        result.fault = "holds no usable key";
    else if (json.is_object())
        result.object = std::move(json);
    else
        result.fault = std::string("holds a JSON ") + json.type_name() + ", not an object";
    return result;
}

std::string TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves a damaged file to `<name>.damaged-<stamp>[-N]`; the rename never replaces an earlier
// damaged copy, since each may hold progress someone wants back.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& error)
{
    const std::string base = file.string() + ".damaged-" + TimeStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS) {
            error = std::strerror(errno);
            return false;
        }
#endif
        // This file system has no rename that refuses to replace; look before renaming instead.
        struct stat existing {};
        if (::lstat(aside.c_str(), &existing) == 0)
            continue;
        if (::rename(file.c_str(), aside.c_str()) == 0)
            return true;
        error = std::strerror(errno);
        return false;
    }
    error = "too many damaged copies already";
    return false;
}

std::string KeepAside(const fs::path& file)
{
    fs::path aside;
    std::string error;
    if (MoveAside(file, aside, error))
        return "kept it as " + aside.string();
    return "could not keep it aside (" + error + ")";
}

// Makes `file` the new backup while `file` stays in place: a second name for the same bytes, then an
// atomic rename over the old backup.
bool RotateIntoBackup(
    const fs::path& file, const fs::path& backup, std::string_view previous, std::string& error, int& errorNumber)
{
    fs::path temporary = backup;
    temporary += ".tmp-" + std::to_string(::getpid());
    ::unlink(temporary.c_str()); // a leftover of a crashed save would block the link
    if (::link(file.c_str(), temporary.c_str()) == 0) {
        if (::rename(temporary.c_str(), backup.c_str()) == 0) {
            // When the backup already is this file (the save after it failed), the rename does nothing
            // and leaves the second name behind.
            ::unlink(temporary.c_str());
            return true;
        }
        errorNumber = errno;
        error = "cannot rename " + temporary.string() + " over " + backup.string() + ": " + std::strerror(errorNumber);
        ::unlink(temporary.c_str());
        return false;
    }
    // Some file systems have no hard links; a copy of the bytes read does the same job.
    return WriteFileAtomically(backup, previous, error, errorNumber);
}

// Takes every usable key of `object`; each unusable one is dropped alone, with one line in `faults`.
void Adopt(const Json& object, const fs::path& file, SettingsStore::ValueMap& values, std::string& faults)
{
    for (const auto& [key, value] : object.items()) {
        const std::string fault = Unusable(value);
        if (!fault.empty())
            faults += "rollhouse: " + file.string() + ": key " + Json(key).dump() + " holds " + fault + "; ignored\n";
        else if (value.is_string())
            values.insert_or_assign(key, value.get<std::string>());
        else if (IsInt32(value))
            values.insert_or_assign(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
        else
            values.insert_or_assign(key, value.dump());
    }
}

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
    const Parsed parsed = ParseObject(read);
    if (parsed.object) {
        Adopt(*parsed.object, backup, m_values, faults);
        m_version = NextVersion();
        return "loaded the last good copy " + name;
    }
    // Left in place, the next save's rotation would overwrite it.
    return "started from an empty store; the last good copy " + name + " is damaged too (" + parsed.fault + ") and "
        + KeepAside(backup);
}

// A save cut short by a kill or a power cut leaves its temporary file behind, named after the process
// that wrote it. Those of processes that are gone are removed; a live one may be another copy of the
// game in the middle of its save.
void SettingsStore::RemoveLeftoverTemporaries() const
{
    std::error_code fault;
    fs::directory_iterator entries(m_disk->file.parent_path(), fault);
    if (fault)
        return;
    const std::string prefixes[]
        = {m_disk->file.filename().string() + ".tmp-", BackupPath().filename().string() + ".tmp-"};
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        for (const std::string& prefix : prefixes) {
            if (!name.starts_with(prefix))
                continue;
            const std::string digits = name.substr(prefix.size());
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
                continue;
            const pid_t writer = static_cast<pid_t>(std::stol(digits));
            if (writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH))
                ::unlink(entry.path().c_str());
        }
    }
}

// The next save would rotate the loaded file over a damaged backup, losing whatever it holds.
void SettingsStore::KeepDamagedBackupAside()
{
    const FileRead read = ReadWholeFile(BackupPath());
    if (IsAbsent(read))
        return;
    const Parsed parsed = ParseObject(read);
    if (!parsed.object)
        Tell(BackupPath().string() + " is damaged (" + parsed.fault + "); " + KeepAside(BackupPath()));
}

void SettingsStore::Load()
{
    RemoveLeftoverTemporaries();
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
    } else if (Parsed parsed = ParseObject(read); parsed.object) {
        Adopt(*parsed.object, m_disk->file, m_values, faults);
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
    const Parsed parsed = ParseObject(read);
    if (!parsed.object)
        return; // a damaged backup was kept aside as the store was opened
    ValueMap kept;
    std::string faults;
    Adopt(*parsed.object, backup, kept, faults);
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
    const Parsed parsed = ParseObject(read);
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

bool SettingsStore::Save()
{
    if (m_disk->file.empty()) {
        m_unsavedKeys.clear();
        return true;
    }
    Json object = Json::object();
    for (const auto& entry : m_values)
        std::visit([&object, &key = entry.first](const auto& held) { object[key] = held; }, entry.second);
    std::string content = object.dump(4, ' ', false, Json::error_handler_t::replace) + '\n';

    if (m_writeInBackground && !m_writer)
        m_writer = std::make_unique<SaveWriter>(
            [disk = m_disk](const std::string& content, std::string& lines) { return disk->Write(content, lines); });
    if (m_writer) {
        // Right after a failure the disk is not tried again at once: this save waits for the next one, or the
        // end, and its keys stay unsaved, as after a failed save.
        if (TakeFailedSave()) {
            m_writer->Submit(std::move(content), m_unsavedKeys, SaveWriter::When::Later);
            return false;
        }
        m_writer->Submit(std::move(content), std::exchange(m_unsavedKeys, {}));
        return true;
    }
    std::string lines;
    const bool written = m_disk->Write(std::move(content), lines);
    *m_disk->diagnostics << lines;
    if (written)
        m_unsavedKeys.clear();
    return written;
}

// The writer's thread is made by the first save, not here: while the window's driver loads on another
// thread, making a thread waits for the loader (every thread needs its share of the libraries' thread
// storage), and the start would wait with it.
void SettingsStore::WriteInBackground()
{
    m_writeInBackground = !m_disk->file.empty();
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
    CollectSaves();
    return m_unsavedKeys;
}

// Tells what came of the saves written in the background since the last look; the keys of those that failed
// are unsaved again, and the next Save returns false.
void SettingsStore::CollectSaves() const
{
    if (!m_writer)
        return;
    SaveWriter::Outcome outcome = m_writer->TakeOutcome();
    if (!outcome.lines.empty())
        *m_disk->diagnostics << outcome.lines;
    m_unsavedKeys.merge(outcome.unsaved);
    m_failedSaveUnseen = m_failedSaveUnseen || outcome.failed;
}

} // namespace platform
