/*
 * Flushes through fsync, one descriptor at a time.
 */
#include "platform/store/PersistentStorage.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

int SyncFileToStorage(int fd)
{
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    // Callers read errno on failure, so add no call before this.
    return result;
}

void FlushPersistentStorage() {}

} // namespace platform
