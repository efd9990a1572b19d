/*
 * Packs float samples into WAV bytes, as 16-bit PCM or IMA ADPCM, and unpacks both again. Put and
 * Get do the little-endian packing for headers and samples, whatever the machine's own byte order.
 * The ADPCM encoder picks its nibbles by running AdpcmState::Decode, the same step DecodeWav uses,
 * so it follows the state a reader will have and rounding errors do not pile up. A change to that
 * step or to the block layout has to suit both directions.
 */
#include "tools/sound-synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sound_synth {

namespace {

void Put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Bytes past the end count as zero, so a cut-off input gives a smaller number rather than a read
// out of bounds. The cast through unsigned char stops bytes above 127 from spreading their sign.
std::uint32_t Get(const std::string& in, size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes && at + static_cast<size_t>(i) < in.size(); ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + static_cast<size_t>(i)])) << (8 * i);
    return value;
}

std::int16_t ToInt16(float sample)
{
    // Clamping comes before scaling so the result fits 16 bits; -1 becomes -32767, and -32768 is
    // never produced.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

// The IMA ADPCM tables and one step of its decoder, exactly as every reader of the format runs it.
constexpr int IndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
constexpr int StepTable[89] = {7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50,
    55, 60, 66, 73, 80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449,
    494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749,
    3024, 3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899,
    15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

struct AdpcmState {
    int sample = 0;
    int index = 0;

    // Takes a nibble from 0 to 15: bit 8 is the sign, the rest the size. Each shift truncates on
    // its own, so step 7 with nibble 7 moves the sample by 0 + 7 + 3 + 1 = 11; a single
    // multiplication would round differently and drift from other decoders.
    void Decode(int nibble)
    {
        const int step = StepTable[index];
        int delta = step >> 3;
        if (nibble & 4)
            delta += step;
        if (nibble & 2)
            delta += step >> 1;
        if (nibble & 1)
            delta += step >> 2;
        sample = std::clamp(sample + ((nibble & 8) ? -delta : delta), -32768, 32767);
        // The clamp keeps the index inside the 89 steps of the table for the next call.
        index = std::clamp(index + IndexTable[nibble], 0, 88);
    }
};

// The nibble whose decoded sample comes nearest `target`, and the state after it.
int EncodeNibble(AdpcmState& state, int target)
{
    int best = 0;
    int bestError = 1 << 30;
    AdpcmState bestState;
    // Each candidate runs on a copy of the state, and only the winner's is kept. A tie keeps the
    // lower nibble: at step 7, nibbles 0 and 8 both move nothing, and 0 wins.
    for (int nibble = 0; nibble < 16; ++nibble) {
        AdpcmState next = state;
        next.Decode(nibble);
        const int error = std::abs(next.sample - target);
        if (error < bestError) {
            best = nibble;
            bestError = error;
            bestState = next;
        }
    }
    state = bestState;
    return best;
}

} // namespace

std::string WavBytes(const std::vector<float>& samples, int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, 1, 2); // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (float sample : samples)
        Put(out, static_cast<std::uint16_t>(ToInt16(sample)), 2);
    return out;
}

std::string AdpcmWavBytes(const std::vector<float>& samples, int sampleRate)
{
    // A mono block is a 4-byte header holding its first sample, then 4-byte groups of eight samples. SDL
    // reads a shorter last block only to its last whole group, and only when told to keep such a block
    // (MixerAudio tells it), so the block size is chosen for the count: whole blocks only where one size
    // divides it, else whole blocks and a last one of the header's sample and whole groups.
    const size_t count = samples.size();
    size_t groups = 0; // groups a full block
    // The first pass accepts only a size that divides the count; the second also allows a short
    // last block. For 307200 samples no size divides, and 33 groups is the first to fit: 1159
    // blocks of 265 samples, then 65, a header sample and eight groups.
    for (int pass = 0; pass < 2 && groups == 0; ++pass)
        for (size_t g = 32; g <= 255 && groups == 0; ++g) {
            const size_t rest = count % (g * 8 + 1);
            if (rest == 0 || (pass == 1 && rest % 8 == 1))
                groups = g;
        }
    if (groups == 0 || count == 0)
        return {};
    const size_t perBlock = groups * 8 + 1;
    const size_t blockAlign = 4 + groups * 4;

    std::string data;
    AdpcmState state;
    for (size_t first = 0; first < count; first += perBlock) {
        const size_t end = std::min(count, first + perBlock);
        // Each block restarts from an exact sample, while the step index carries over from the
        // block before, so the step size stays adapted to the signal. Both go into the header,
        // which lets a reader start at any block.
        state.sample = ToInt16(samples[first]);
        Put(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(state.sample)), 2);
        Put(data, static_cast<std::uint32_t>(state.index), 1);
        Put(data, 0, 1);
        for (size_t i = first + 1; i < end; i += 2) {
            // The earlier sample goes into the low nibble, the order DecodeWav reads. It must be
            // encoded first, since each call advances the state.
            const int low = EncodeNibble(state, ToInt16(samples[i]));
            const int high = i + 1 < end ? EncodeNibble(state, ToInt16(samples[i + 1])) : 0;
            data.push_back(static_cast<char>(low | (high << 4)));
        }
    }

    std::string out;
    out += "RIFF";
    // Counts "WAVE", the fmt chunk, the fact chunk and the data chunk's header, then the data.
    Put(out, static_cast<std::uint32_t>(4 + 28 + 12 + 8 + data.size()), 4);
    out += "WAVEfmt ";
    Put(out, 20, 4);
    Put(out, 0x11, 2); // IMA ADPCM
    Put(out, 1, 2);    // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Multiplying before dividing keeps the precision: 32000 samples a second in 136-byte blocks
    // of 265 samples gives 16422 bytes a second.
    Put(out, static_cast<std::uint32_t>(static_cast<size_t>(sampleRate) * blockAlign / perBlock), 4);
    Put(out, static_cast<std::uint32_t>(blockAlign), 2);
    Put(out, 4, 2);
    Put(out, 2, 2);
    Put(out, static_cast<std::uint32_t>(perBlock), 2);
    out += "fact";
    Put(out, 4, 4);
    Put(out, static_cast<std::uint32_t>(count), 4);
    out += "data";
    Put(out, static_cast<std::uint32_t>(data.size()), 4);
    out += data;
    return out;
}

std::vector<float> DecodeWav(const std::string& bytes, int& sampleRate)
{
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0)
        return {};
    const std::uint32_t format = Get(bytes, 20, 2);
    // Set before the data chunk is found, so it can change even when the result is empty.
    sampleRate = static_cast<int>(Get(bytes, 24, 4));
    const size_t blockAlign = Get(bytes, 32, 2);
    // Starts just past the fmt chunk and hops over others by their stated size. With a 20-byte fmt
    // chunk the search begins at 40, and a 4-byte fact chunk moves it to 52.
    size_t at = 20 + Get(bytes, 16, 4);
    while (at + 8 <= bytes.size() && bytes.compare(at, 4, "data") != 0)
        at += 8 + Get(bytes, at + 4, 4);
    if (at + 8 > bytes.size())
        return {};
    // A stated size larger than what remains is cut down, so a truncated file still yields the
    // samples it has.
    const size_t size = std::min<size_t>(Get(bytes, at + 4, 4), bytes.size() - at - 8);
    const std::string data = bytes.substr(at + 8, size);
    std::vector<float> samples;
    if (format == 1) {
        for (size_t i = 0; i + 1 < data.size(); i += 2)
            samples.push_back(static_cast<float>(static_cast<std::int16_t>(Get(data, i, 2))) / 32767.0f);
    } else if (format == 0x11 && blockAlign > 4) {
        for (size_t block = 0; block + 4 <= data.size(); block += blockAlign) {
            AdpcmState state;
            state.sample = static_cast<std::int16_t>(Get(data, block, 2));
            // The header byte can hold up to 255, but the step table ends at 88.
            state.index = std::clamp(static_cast<int>(Get(data, block + 2, 1)), 0, 88);
            samples.push_back(static_cast<float>(state.sample) / 32767.0f);
            // Only whole groups of eight samples count, as SDL reads a short last block.
            const size_t end = std::min(data.size(), block + blockAlign);
            // The division rounds down to whole groups: a last block of 23 bytes has 19 after its
            // header, of which 16 are decoded.
            const size_t whole = block + 4 + (end - block - 4) / 4 * 4;
            for (size_t i = block + 4; i < whole; ++i)
                for (std::uint32_t nibble : {Get(data, i, 1) & 15u, Get(data, i, 1) >> 4}) {
                    state.Decode(static_cast<int>(nibble));
                    samples.push_back(static_cast<float>(state.sample) / 32767.0f);
                }
        }
    }
    return samples;
}

} // namespace sound_synth
