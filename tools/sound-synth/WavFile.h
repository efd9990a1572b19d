#pragma once

#include <string>
#include <vector>

namespace sound_synth {

/// How a sound is stored: plain 16-bit samples, or IMA ADPCM at four bits a sample, a quarter of the
/// size, for the long music loops that would otherwise make most of the page's download.
enum class Encoding { Pcm, Adpcm };

/// The bytes of a 16-bit mono PCM WAV file holding `samples` (in [-1, 1], clipped beyond) at `sampleRate`.
std::string WavBytes(const std::vector<float>& samples, int sampleRate);

/// The bytes of a mono IMA ADPCM WAV file of `samples`, whose blocks hold exactly that many samples,
/// so that a loop decoded by SDL is as long as it was written and joins without a gap. Empty when no
/// block size fits the count (which the tool reports as a fault of the data).
std::string AdpcmWavBytes(const std::vector<float>& samples, int sampleRate);

/// The samples of a 16-bit PCM or IMA ADPCM mono WAV file, in [-1, 1], read as SDL reads them with its
/// WAVE truncation hint at "dropframe" (a short last block kept to its last whole group); empty
/// when `bytes` are neither. Sets `sampleRate` from the file.
std::vector<float> DecodeWav(const std::string& bytes, int& sampleRate);

} // namespace sound_synth
