/*
 * Copies the game's progress out to a file or in from one. TransferProgress makes sure the data
 * folder exists, opens the store in it and hands that store to Export or Import. Both judge a save
 * by SaveSystem::HoldsProgress, and each failure writes to `err` and returns 2.
 */
#include "app/ProgressFlags.h"

#include <ostream>

#include "app/CommandLine.h"
#include "game/state/SaveSystem.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/ProgressTransfer.h"
#include "platform/store/SettingsStore.h"

namespace app {

namespace {

int Export(platform::SettingsStore& store, const std::filesystem::path& file, std::ostream& err)
{
    if (!SaveSystem::HoldsProgress(store.Values())) {
        err << "rollhouse: " << store.FilePath().string() << ": holds no progress to export\n";
        return 2;
    }
    std::string error;
    if (!platform::ExportSave(store, file, error)) {
        err << "rollhouse: --export-progress " << file.string() << ": " << error << "\n";
        return 2;
    }
    return 0;
}

int Import(platform::SettingsStore& store, const std::filesystem::path& file, std::ostream& out, std::ostream& err)
{
    const platform::ImportedSave imported
        = platform::CheckImportedSave(platform::ReadWholeFile(file), file, SaveSystem::HoldsProgress);
    if (!imported.values) {
        err << "rollhouse: " << imported.error << "\n";
        return 2;
    }
    // Faults in a file that still yielded values are passed on to the user, and the import goes
    // on.
    err << imported.faults;
    // Must be read before ReplaceSave changes the store; it decides whether the closing message
    // names a backup.
    const bool hadSave = !store.Values().empty();
    std::string error;
    if (!platform::ReplaceSave(store, *imported.values, error)) {
        err << "rollhouse: " << error << "\n";
        return 2;
    }
    out << "rollhouse: imported " << file.string();
    if (hadSave)
        out << "; the save before it is kept as " << (store.FilePath().parent_path() / platform::ImportBackupName).string();
    out << "\n";
    return 0;
}

} // namespace

int TransferProgress(const Options& options, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path dataDir = options.DataDir.value_or(platform::DefaultDataDirectory());
    std::string error;
    if (!platform::EnsureDirectory(dataDir, error)) {
        err << "rollhouse: " << error << "\n";
        return 2;
    }
    // The save is read by the rules of every start: a damaged file kept aside, the last good copy in its place.
    platform::SettingsStore store = platform::SettingsStore::Open(dataDir, err);
    store.KeepProgress(SaveSystem::HoldsProgress);
    // One of the two options must be set, since ImportProgress is dereferenced without a check.
    // With both set, the export runs and the import is ignored.
    return options.ExportProgress ? Export(store, *options.ExportProgress, err)
                                  : Import(store, *options.ImportProgress, out, err);
}

} // namespace app
