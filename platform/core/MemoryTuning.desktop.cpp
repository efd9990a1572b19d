#include "platform/core/MemoryTuning.h"

#include <malloc.h>

namespace platform {

namespace {

// One pool for all the game's threads. With one for each thread (up to eight a core by default) what
// each thread once freed stays resident in its own pool, several megabytes in all; the threads that
// allocate while a frame is drawn are few, so one pool costs no measurable time.
constexpr int MallocPools = 1;

// Blocks this large or larger (a house's merge, a picture, the driver's buffers and textures) get pages of
// their own, handed back to the system when freed. Left to itself the allocator raises this bound to the
// largest block freed so far, and such blocks then come from the pool, where what is freed among them
// stays resident.
constexpr int OwnPagesFrom = 128 * 1024;

} // namespace

void TuneMemory()
{
    mallopt(M_ARENA_MAX, MallocPools);
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
}

void GiveBackFreedMemory()
{
    malloc_trim(0);
}

} // namespace platform
