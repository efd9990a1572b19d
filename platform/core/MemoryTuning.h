#pragma once

namespace platform {

/// Sets the process's memory allocator up for a game that runs many threads (the software rasteriser's,
/// the painting workers, the sound) and frees large pictures: fewer per-thread pools, and large blocks
/// handed back to the system when freed. Call it first thing in main, before any thread starts; on a
/// target whose allocator needs no such care it does nothing.
void TuneMemory();

} // namespace platform
