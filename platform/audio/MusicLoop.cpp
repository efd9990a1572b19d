/*
 * Turns a WAV file into 16-bit samples and plays them as an endless stereo stream at the device's
 * rate. Load decodes the file once and hands the samples to a MusicLoop, whose own rate is kept. A
 * Playhead then points at that loop: Start rewinds it, and each Fill resamples from where the last
 * one ended, so consecutive buffers join without a gap.
 */
#include "platform/audio/MusicLoop.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

namespace platform {

namespace {

// Catmull-Rom through four neighbouring samples, `t` of the way from `b` to `c`: smooth enough that the
// loop's upper notes keep their brightness at the device's rate, where a straight line would dull them.
std::int16_t Interpolate(float a, float b, float c, float d, float t)
{
    // Gives exactly `b` at t = 0 and `c` at t = 1. Between them the curve can overshoot: 0, 32767,
    // 32767, 0 at t = 0.5 comes to about 36863, hence the clamp before narrowing.
    const float v = b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
}

} // namespace

std::unique_ptr<MusicLoop> MusicLoop::Load(const std::filesystem::path& file, std::string& error)
{
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the file stream itself.
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1, &format, &buffer, &length)) {
        error = "music " + file.string() + ": " + SDL_GetError();
        return nullptr;
    }
    // The music is made as 16-bit; anything else is brought to it once, at the loop's own rate.
    const int channels = format.channels >= 2 ? 2 : 1;
    SDL_AudioCVT convert;
    // Zero means the samples already fit, a positive result that a conversion is needed, a
    // negative one that SDL cannot convert.
    const int built = SDL_BuildAudioCVT(
        &convert, format.format, format.channels, format.freq, AUDIO_S16SYS, static_cast<Uint8>(channels), format.freq);
    std::vector<std::int16_t> samples;
    if (built == 0) {
        samples.resize(length / sizeof(std::int16_t));
        std::memcpy(samples.data(), buffer, samples.size() * sizeof(std::int16_t));
    } else if (built > 0) {
        // SDL converts in place, so the buffer needs room for the largest intermediate size,
        // `len_mult` times the input; `len_cvt` is the size that results.
        std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(convert.len_mult));
        std::memcpy(work.data(), buffer, length);
        convert.buf = work.data();
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) == 0) {
            samples.resize(static_cast<size_t>(convert.len_cvt) / sizeof(std::int16_t));
            std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
        }
    }
    SDL_FreeWAV(buffer);
    // Drops an incomplete last frame, as the constructor asserts whole ones: 5 stereo samples
    // become 4.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    if (samples.empty()) {
        error = "music " + file.string() + ": " + (built < 0 ? SDL_GetError() : "holds no sound");
        return nullptr;
    }
    return std::make_unique<MusicLoop>(std::move(samples), channels, format.freq);
}

MusicLoop::MusicLoop(std::vector<std::int16_t> samples, int channels, int rate)
    : m_samples(std::move(samples)), m_channels(channels), m_rate(rate)
{
    SDL_assert(m_channels == 1 || m_channels == 2);
    SDL_assert(!m_samples.empty() && m_samples.size() % static_cast<size_t>(m_channels) == 0);
}

void MusicLoop::Playhead::Start(const MusicLoop* loop)
{
    m_loop = loop;
    m_position = 0;
}

void MusicLoop::Playhead::Fill(std::int16_t* stream, int frames, int deviceRate)
{
    if (!m_loop) {
        std::fill(stream, stream + static_cast<ptrdiff_t>(frames) * 2, std::int16_t{0});
        return;
    }
    const std::vector<std::int16_t>& in = m_loop->m_samples;
    const auto channels = static_cast<size_t>(m_loop->m_channels);
    const size_t size = m_loop->Frames();
    const std::uint64_t end = static_cast<std::uint64_t>(size) << 32;
    // Loop frames per device frame in 32.32 fixed point: a 22050 loop on a 44100 device steps by 1
    // << 31, half a frame.
    const std::uint64_t step
        = (static_cast<std::uint64_t>(m_loop->m_rate) << 32) / static_cast<std::uint64_t>(deviceRate);
    for (int i = 0; i < frames; ++i) {
        // The neighbours wrap round the end, so the frames across the join are those of a loop played on.
        const auto at = static_cast<size_t>(m_position >> 32);
        const float t = static_cast<float>(m_position & 0xffffffffu) * 0x1p-32f;
        const size_t before = at == 0 ? size - 1 : at - 1;
        const size_t next = (at + 1) % size;
        const size_t after = (at + 2) % size;
        for (size_t c = 0; c < 2; ++c) {
            // A mono loop gives sample 0 to both sides.
            const size_t from = std::min(c, channels - 1);
            stream[static_cast<size_t>(i) * 2 + c] = Interpolate(in[before * channels + from], in[at * channels + from],
                in[next * channels + from], in[after * channels + from], t);
        }
        m_position += step;
        // Subtracting keeps the fraction past the join, where a reset to 0 would shift the timing;
        // once is enough while a step is no longer than the loop.
        if (m_position >= end)
            m_position -= end;
    }
}

} // namespace platform
