#include "platform/core/MemoryTuning.h"

#include <malloc.h>

namespace platform {

namespace {

// Two pools serve the game's threads without contention worth measuring; one for each thread (up to
// eight a core by default) keeps what each thread once freed resident, several megabytes in all.
constexpr int MallocPools = 2;
// Blocks from this size up (a painted picture, a glyph atlas, the driver's texture copies) come straight
// from the system and go back to it when freed. Without a fixed threshold the allocator raises its own
// after each such free, and the next pictures stay in the pools for good.
constexpr int OwnMappingFrom = 256 * 1024;

} // namespace

void TuneMemory()
{
    mallopt(M_ARENA_MAX, MallocPools);
    mallopt(M_MMAP_THRESHOLD, OwnMappingFrom);
}

} // namespace platform
