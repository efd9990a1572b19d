#include "platform/store/PersistentStorage.h"

#include <emscripten.h>

namespace platform {

namespace {

// The page's own copy into IndexedDB (PersistentStorage.web.js): one transaction a save, started here, before
// the page can go. Module.rollhouseSavesInFlight tells the page (and its tests) when it has reached storage.
EM_JS(void, KeepSavesInIndexedDb, (), { Module.rollhouseStorage.keep(); });

} // namespace

int SyncFileToStorage(int)
{
    // emscripten's own fsync would copy the folder to IndexedDB here, in a wait the frame cannot make.
    return 0;
}

void FlushPersistentStorage()
{
    KeepSavesInIndexedDb();
}

} // namespace platform
