#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A music loop held as it was made (signed 16-bit samples at its own rate, one or two channels), a few
/// bytes a sample, and played into the device's stream as the mixer asks for more: resampled to the
/// device's rate, its last sample flowing into its first so the join is never heard.
class MusicLoop {
public:
    /// Where one music channel is in its loop. Only the mixer's thread moves it, while its channel plays;
    /// Start it only while that channel is halted.
    class Playhead {
    public:
        /// Puts the playhead at the first sample of `loop`, which must outlive the playing.
        void Start(const MusicLoop* loop);
        /// Writes the next `frames` frames of the loop into `stream` (signed 16-bit stereo at `deviceRate`
        /// samples a second), in place of what it holds; silence when no loop was started.
        void Fill(std::int16_t* stream, int frames, int deviceRate);

    private:
        const MusicLoop* m_loop = nullptr;
        std::uint64_t m_position = 0; // in the loop's frames, 32 bits of fraction
    };

    /// Reads a WAV file in any encoding SDL reads (IMA ADPCM included); null with `error` set to one
    /// sentence naming the file when it cannot be read or holds no sound.
    static std::unique_ptr<MusicLoop> Load(const std::filesystem::path& file, std::string& error);
    /// A loop of `samples` (interleaved left and right when `channels` is 2) made at `rate` samples a second.
    MusicLoop(std::vector<std::int16_t> samples, int channels, int rate);

    /// The bytes of sound this loop holds.
    std::size_t Bytes() const { return m_samples.size() * sizeof(std::int16_t); }
    /// Frames before it repeats.
    std::size_t Frames() const { return m_samples.size() / static_cast<std::size_t>(m_channels); }
    /// Frames a second.
    int Rate() const { return m_rate; }

private:
    std::vector<std::int16_t> m_samples;
    int m_channels;
    int m_rate;
};

} // namespace platform
