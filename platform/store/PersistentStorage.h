#pragma once

namespace platform {

/// Makes the files just written survive the end of the program. On the desktop the atomic write's own
/// fsync already did; in the browser the save folder lives in memory until it is copied into the
/// browser's persistent storage, which this starts (it finishes on its own, after the call returns).
void FlushPersistentStorage();

} // namespace platform
