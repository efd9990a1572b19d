#pragma once

#include <string>
#include <vector>

namespace sound_synth {

/// The bytes of a 16-bit mono PCM WAV file holding `samples` (in [-1, 1], clipped beyond) at `sampleRate`.
std::string WavBytes(const std::vector<float>& samples, int sampleRate);

} // namespace sound_synth
