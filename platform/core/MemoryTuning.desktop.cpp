#include "platform/core/MemoryTuning.h"

#include <malloc.h>

namespace platform {

namespace {

// One pool for all the game's threads. With one for each thread (up to eight a core by default) what
// each thread once freed stays resident in its own pool, several megabytes in all; the threads that
// allocate while a frame is drawn are few, so one pool costs no measurable time.
constexpr int MallocPools = 1;

} // namespace

void TuneMemory()
{
    mallopt(M_ARENA_MAX, MallocPools);
}

void GiveBackFreedMemory()
{
    malloc_trim(0);
}

} // namespace platform
