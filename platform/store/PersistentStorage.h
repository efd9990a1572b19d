#pragma once

namespace platform {

/// Flushes one open file or folder (`fd`) to its storage, retrying when a signal interrupts; 0 on
/// success, else -1 with errno set, like fsync. In the browser there is nothing to flush file by file:
/// the whole save folder is copied to persistent storage by FlushPersistentStorage.
int SyncFileToStorage(int fd);

/// Makes the files just written survive the end of the program. On the desktop the atomic write's own
/// fsync already did; in the browser the save folder lives in memory until it is copied into the
/// browser's persistent storage as one transaction, which this starts (it finishes on its own, after the
/// call returns), and which is left unwritten when another tab of the game has saved since this one.
void FlushPersistentStorage();

} // namespace platform
