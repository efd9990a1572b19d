/*
 * Run-length codes a pixel buffer and restores it; Pack keeps Channels beside the records because
 * Unpack needs it to find where each record ends.
 */
#include "platform/render/PixelRuns.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The largest length two bytes can hold; a longer run continues in a new record, so 70,000 equal
// pixels become runs of 65,535 and 4,465.
constexpr std::size_t LongestRun = 65535;

} // namespace

PixelRuns PixelRuns::Pack(const std::vector<std::uint8_t>& pixels, int channels)
{
    PixelRuns runs;
    runs.Channels = channels;
    const auto step = static_cast<std::size_t>(channels);
    for (std::size_t at = 0; at + step <= pixels.size();) {
        const std::uint8_t* pixel = &pixels[at];
        std::size_t length = 1;
        // The bound admits only a whole next pixel, so memcmp stays inside the buffer.
        while (length < LongestRun && at + (length + 1) * step <= pixels.size()
            && std::memcmp(pixel, &pixels[at + length * step], step) == 0)
            ++length;
        // Low byte first, as Unpack reads it back: 300 is stored as 44, 1.
        runs.Bytes.push_back(static_cast<std::uint8_t>(length & 0xff));
        runs.Bytes.push_back(static_cast<std::uint8_t>(length >> 8));
        runs.Bytes.insert(runs.Bytes.end(), pixel, pixel + step);
        at += length * step;
    }
    return runs;
}

std::vector<std::uint8_t> PixelRuns::Unpack() const
{
    const auto step = static_cast<std::size_t>(Channels);
    // The lengths are summed first so that the output is allocated once.
    std::size_t total = 0;
    for (std::size_t at = 0; at + 2 + step <= Bytes.size(); at += 2 + step)
        total += Bytes[at] | static_cast<std::size_t>(Bytes[at + 1]) << 8;
    std::vector<std::uint8_t> pixels(total * step);
    std::uint8_t* out = pixels.data();
    for (std::size_t at = 0; at + 2 + step <= Bytes.size(); at += 2 + step) {
        const std::size_t length = Bytes[at] | static_cast<std::size_t>(Bytes[at + 1]) << 8;
        for (std::size_t i = 0; i < length; ++i, out += step)
            std::memcpy(out, &Bytes[at + 2], step);
    }
    return pixels;
}

} // namespace platform
