#include "platform/store/PersistentStorage.h"

#include <emscripten.h>

namespace platform {

namespace {

// One copy into IndexedDB at a time; a save made during one is copied by a second right after it.
// Module.rollhouseSavesInFlight tells the page (and its tests) when the last save has reached storage.
EM_JS(void, SyncSavesToIndexedDb, (), {
    if (Module.rollhouseSavesInFlight) {
        Module.rollhouseSaveAgain = true;
        return;
    }
    Module.rollhouseSavesInFlight = true;
    const sync = () => FS.syncfs(false, error => {
        if (error)
            console.error('rollhouse: could not keep the save in the browser storage: ' + error);
        if (Module.rollhouseSaveAgain) {
            Module.rollhouseSaveAgain = false;
            sync();
        } else {
            Module.rollhouseSavesInFlight = false;
        }
    });
    sync();
});

} // namespace

int SyncFileToStorage(int)
{
    // emscripten's own fsync would copy the folder to IndexedDB here, in a wait the frame cannot make.
    return 0;
}

void FlushPersistentStorage()
{
    SyncSavesToIndexedDb();
}

} // namespace platform
