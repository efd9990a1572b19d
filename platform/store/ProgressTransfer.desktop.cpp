#include "platform/store/ProgressTransfer.h"

#include "platform/store/DataDirectory.h"

namespace platform {

// A desktop has no download: the export goes into the data folder, and the card says where.
std::string OfferExport(SettingsStore& store, const LocalDateTime& now)
{
    if (store.FilePath().empty())
        return "Nothing to export:\nthis look at a house keeps no save";
    const std::filesystem::path file = DatedExportPath(store.FilePath().parent_path(), now);
    std::string error;
    if (!EnsureDirectory(file.parent_path(), error) || !ExportSave(store, file, error)) {
        store.Tell(file.string() + ": " + error);
        return "Not exported: the file could not\nbe written";
    }
    return "In the data folder's exports/:\n" + file.filename().string();
}

// The game has no file dialog: the save to bring in is put beside the player's own under a name of its own.
void AskForImport(ImportRequest request)
{
    if (request.store->FilePath().empty()) {
        request.tell("Nothing to import into:\nthis look at a house keeps no save");
        return;
    }
    const std::filesystem::path file = request.store->FilePath().parent_path() / "import.json";
    const FileRead read = ReadWholeFile(file);
    if (IsAbsent(read)) {
        request.tell("Put the save in the data folder\nas import.json, then press again");
        return;
    }
    // Brought in, the file is put aside: a second press must not import it again over the backup of the save
    // it replaced.
    if (ImportInto(request, read, file)) {
        std::error_code ignored;
        std::filesystem::rename(file, file.parent_path() / ImportedName, ignored);
    }
}

} // namespace platform
