#include "platform/core/MemoryTuning.h"

namespace platform {

// The page's allocator has one heap and no threads to keep pools for.
void TuneMemory() {}

// Its heap only grows: memory once taken stays the page's whatever is freed.
void GiveBackFreedMemory() {}

} // namespace platform
