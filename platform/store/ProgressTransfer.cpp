#include "platform/store/ProgressTransfer.h"

#include <cstdio>

#include "platform/store/AtomicFile.h"
#include "platform/store/StoreJson.h"

namespace platform {
namespace {

void ReplaceValues(SettingsStore& store, const SettingsStore::ValueMap& values)
{
    const SettingsStore::ValueMap held = store.Values();
    for (const auto& entry : held)
        if (!values.contains(entry.first))
            store.DeleteKey(entry.first);
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            store.SetInt(key, *number);
        else
            store.SetString(key, std::get<std::string>(value));
    }
}

// The lines of the values a load dropped, told on the store's own stream.
void TellEach(SettingsStore& store, const std::string& lines)
{
    const std::string prefix = "rollhouse: ";
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos)
            end = lines.size();
        std::string line = lines.substr(start, end - start);
        if (line.starts_with(prefix))
            line.erase(0, prefix.size());
        store.Tell(line);
        start = end + 1;
    }
}

} // namespace

ImportedSave CheckImportedSave(
    const FileRead& read, const std::filesystem::path& source, const SettingsStore::ProgressTest& holdsProgress)
{
    ImportedSave result;
    if (IsAbsent(read)) {
        result.error = source.string() + ": no such file";
        return result;
    }
    const ParsedStore parsed = ParseStore(read);
    if (!parsed.object) {
        result.error = source.string() + ": not a save of the game (" + parsed.fault + ")";
        return result;
    }
    SettingsStore::ValueMap values;
    AdoptStoredValues(*parsed.object, source, values, result.faults);
    if (!holdsProgress(values)) {
        result.error = source.string() + ": not a save of the game (it holds none of the player's progress)";
        result.faults.clear();
        return result;
    }
    result.values = std::move(values);
    return result;
}

bool ExportSave(const SettingsStore& store, const std::filesystem::path& file, std::string& error)
{
    return WriteFileAtomically(file, StoreText(store.Values()), error);
}

std::filesystem::path DatedExportPath(const std::filesystem::path& dataDir, const LocalDateTime& now)
{
    char name[64];
    std::snprintf(name, sizeof name, "rollhouse-%04d%02d%02d-%02d%02d%02d.json", now.Year(), now.Month(),
        now.Day(), now.Hour(), now.Minute(), now.Second());
    return dataDir / "exports" / name;
}

bool ReplaceSave(SettingsStore& store, const SettingsStore::ValueMap& imported, std::string& error)
{
    // The save that was there is the player's until the new one is in: it is kept first, or nothing changes.
    if (!store.FilePath().empty() && !store.Values().empty()
        && !WriteFileAtomically(store.FilePath().parent_path() / ImportBackupName, StoreText(store.Values()), error))
        return false;
    const SettingsStore::ValueMap before = store.Values();
    ReplaceValues(store, imported);
    const bool saved = store.Save();
    store.WaitForSaves();
    if (saved && store.LastSaveFault() == SaveFault::None)
        return true;
    // The file on the disk is the one before, as a failed save leaves it; the values in memory go back to it too.
    ReplaceValues(store, before);
    error = "the imported save could not be written to " + store.FilePath().string();
    return false;
}

bool ImportInto(const ImportRequest& request, const FileRead& read, const std::filesystem::path& source)
{
    // The card has room for two short lines; the whole line, with the file's path and the fault, goes to the
    // store's stream.
    ImportedSave imported = CheckImportedSave(read, source, request.holdsProgress);
    if (!imported.values) {
        request.store->Tell(imported.error);
        request.tell("Not imported: " + source.filename().string() + "\nis not a save of the game");
        return false;
    }
    std::string error;
    if (!ReplaceSave(*request.store, *imported.values, error)) {
        request.store->Tell(error);
        request.tell("Not imported: the save could not\nbe written; nothing changed");
        return false;
    }
    TellEach(*request.store, imported.faults);
    request.loaded();
    request.tell(std::string("Imported; the one before is kept\nas ") + ImportBackupName);
    return true;
}

} // namespace platform
