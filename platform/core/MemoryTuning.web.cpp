#include "platform/core/MemoryTuning.h"

namespace platform {

// The page's allocator has one heap and no threads to keep pools for.
void TuneMemory() {}

} // namespace platform
