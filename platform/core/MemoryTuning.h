#pragma once

namespace platform {

/// Sets the process's memory allocator up for a game that runs many threads (the software rasteriser's,
/// the painting workers, the sound): one pool for them all instead of one a thread. Call it first thing
/// in main, before any thread starts; on a target whose allocator needs no such care it does nothing.
void TuneMemory();

/// Hands the allocator's freed memory back to the system: the large blocks of a finished house, a scene
/// left or a picture uploaded, which the allocator would otherwise keep resident for good. It walks every
/// free block: call it now and then between frames, never inside one. Does nothing where the allocator
/// gives nothing back.
void GiveBackFreedMemory();

} // namespace platform
