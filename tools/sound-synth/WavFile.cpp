/*
 * Builds a WAV file in memory: a 44-byte header, then the samples as 16-bit integers.
 */
#include "tools/sound-synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sound_synth {

namespace {

// Writes the lowest byte first whatever the machine's own order, as RIFF requires.
void Put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

std::string WavBytes(const std::vector<float>& samples, int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its tag and itself: 44 - 8 = 36.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, 1, 2); // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second, at two bytes a sample.
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (float sample : samples) {
        // Clamping before scaling keeps the result within 32767 either way, so the cast cannot
        // overflow.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

} // namespace sound_synth
