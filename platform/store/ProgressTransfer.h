#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/SettingsStore.h"
#include "platform/store/StoreFiles.h"
#include "platform/time/LocalDateTime.h"

namespace platform {

/// The copy of the save an import replaces, kept beside settings.json.
inline constexpr const char* ImportBackupName = "settings.before-import.json";
/// What the desktop's `import.json` is renamed to once it has been brought in.
inline constexpr const char* ImportedName = "import.done.json";
/// The name a browser downloads an exported save under.
inline constexpr const char* ExportFileName = "rollhouse-progress.json";

/// A save brought in to take the place of the player's, checked by the rules the store loads its own file by.
struct ImportedSave {
    std::optional<SettingsStore::ValueMap> values; ///< empty when the file is refused
    std::string error;  ///< why it is refused, one line naming the file: "FILE: not a save of the game (FAULT)"
    std::string faults; ///< a line for each value dropped from a save taken, as the store tells them
};

/// Checks what `read` found at `source` as a save: a store's JSON object (ParseStore) holding the player's progress
/// (`holdsProgress`). Values the store cannot hold are dropped, each with a line in `faults`, as a load drops them;
/// values out of the game's ranges are taken, for the game's start to bring in as it does its own.
ImportedSave CheckImportedSave(
    const FileRead& read, const std::filesystem::path& source, const SettingsStore::ProgressTest& holdsProgress);

/// Writes the store's values to `file` as a save, atomically; false with one sentence in `error`.
[[nodiscard]] bool ExportSave(const SettingsStore& store, const std::filesystem::path& file, std::string& error);

/// Where a desktop's export made at `now` goes: `exports/rollhouse-YYYYMMDD-HHMMSS.json` in `dataDir`.
std::filesystem::path DatedExportPath(const std::filesystem::path& dataDir, const LocalDateTime& now);

/// Keeps the store's values as ImportBackupName beside its file, then puts `imported` in place of them and saves at
/// once, waiting for the disk. When the backup cannot be written nothing changes; false with one sentence in `error`
/// either way. A store in memory only keeps no backup.
[[nodiscard]] bool ReplaceSave(SettingsStore& store, const SettingsStore::ValueMap& imported, std::string& error);

/// What an import asked for in the game needs: the store it replaces, the game's test of progress, what the game does
/// once the new save is in (loads it), and where the one line for the player goes, which may come later (a browser's
/// file picker answers when the player has chosen).
struct ImportRequest {
    SettingsStore* store = nullptr;
    SettingsStore::ProgressTest holdsProgress;
    std::function<void()> loaded;
    std::function<void(const std::string& line)> tell;
    /// Whoever asked; an answer that comes after it is gone (the scene left) is dropped with nothing changed.
    std::weak_ptr<void> asker;
};

/// Checks the save in `read` from `source` and, when it is one, replaces the request's save with it, loads it and
/// tells so; otherwise tells why, with nothing changed. True when the save was replaced.
bool ImportInto(const ImportRequest& request, const FileRead& read, const std::filesystem::path& source);

/// Takes the save along from inside the game: the desktop writes it into the data folder's `exports/` under a dated
/// name, the browser downloads it as ExportFileName. Returns the one line for the player.
std::string OfferExport(SettingsStore& store, const LocalDateTime& now);

/// Brings a save in from inside the game: the desktop reads `import.json` in the data folder at once, the browser
/// opens a file picker and imports the file chosen later. Tells the player through the request.
void AskForImport(ImportRequest request);

} // namespace platform
