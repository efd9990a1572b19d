#include "platform/store/ProgressTransfer.h"

#include <optional>
#include <system_error>

#include <emscripten.h>

#include "platform/store/StoreJson.h"

namespace platform {

namespace {

// Where the page lays the file the player chose (Page.web.js), under the file's own name, before it calls the game.
constexpr const char* ChosenFolder = "/tmp/rollhouse-import";

// The import asked for in the game, waiting for the player's choice in the file picker.
std::optional<ImportRequest> waiting;

EM_JS(void, DownloadSave, (const char* text, const char* name), {
    Module.rollhouseTransfer.download(UTF8ToString(text), UTF8ToString(name));
});

EM_JS(void, OpenFilePicker, (), { Module.rollhouseTransfer.pick(); });

} // namespace

// The browser's own download keeps the file where the player keeps downloads.
std::string OfferExport(SettingsStore& store, const LocalDateTime&)
{
    DownloadSave(StoreText(store.Values()).c_str(), ExportFileName);
    return std::string("Downloaded as\n") + ExportFileName;
}

void AskForImport(ImportRequest request)
{
    request.tell("Choose the save to import");
    waiting = std::move(request);
    OpenFilePicker();
}

} // namespace platform

/// The page's file picker, once the player has chosen a file: the page has laid it into the chosen folder, where this
/// imports it as the game asked, and removes it. Returns 1 when the save was replaced, 0 when it was refused or no
/// import was asked for.
extern "C" EMSCRIPTEN_KEEPALIVE int rollhouse_import_progress()
{
    namespace fs = std::filesystem;
    std::error_code fault;
    std::optional<fs::path> chosen;
    for (const fs::directory_entry& entry : fs::directory_iterator(platform::ChosenFolder, fault))
        chosen = entry.path();
    if (!chosen || !platform::waiting || platform::waiting->asker.expired()) {
        if (chosen)
            fs::remove(*chosen, fault);
        return 0;
    }
    const platform::FileRead read = platform::ReadWholeFile(*chosen);
    fs::remove(*chosen, fault);
    return platform::ImportInto(*platform::waiting, read, chosen->filename()) ? 1 : 0;
}
