#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Pixels packed as runs of equal pixels: each run is its length (two bytes, 1 to 65,535) and one pixel.
/// A painted button face is mostly such runs (its colour changes down the face, not across), so a face
/// painted ahead waits for its first frame in a few percent of its size.
struct PixelRuns {
    int Channels = 4;
    std::vector<std::uint8_t> Bytes;

    /// Packs `pixels` of `channels` bytes each (their size a multiple of it).
    static PixelRuns Pack(const std::vector<std::uint8_t>& pixels, int channels);
    /// The pixels as they were packed.
    std::vector<std::uint8_t> Unpack() const;
};

} // namespace platform
