#pragma once

namespace platform {

/// Sets the process's memory allocator up for a game that runs many threads (the software rasteriser's,
/// the painting workers, the sound): one pool for them all instead of one a thread. Call it first thing
/// in main, before any thread starts; on a target whose allocator needs no such care it does nothing.
void TuneMemory();

} // namespace platform
