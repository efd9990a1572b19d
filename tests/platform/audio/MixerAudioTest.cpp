// The mixer heard through SDL's disk driver: the test reads back what it wrote.
#include "platform/audio/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/MusicLoop.h"
#include "support/HeardDevice.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::MixerAudio;
using platform::MusicLoop;

constexpr int LoopRate = 16000;
// What the music's level in the mixer makes of a full-scale sample.
constexpr double MusicGain = 83.0 / 128.0;

/// A MixerAudio heard through a pipe (see HeardDevice), updated a frame at a time once what is heard has
/// reached each frame's moment.
class HeardMixer {
public:
    static constexpr double Latency = testing_support::HeardDevice::Latency;

    HeardMixer(const fs::path& pipe, const fs::path& soundFolder) : m_device(pipe)
    {
        std::string error;
        m_audio = MixerAudio::Open(soundFolder, error);
        if (!m_audio)
            throw std::runtime_error(error);
        m_device.DeviceOpened();
    }
    ~HeardMixer()
    {
        if (m_audio)
            Finish();
    }

    MixerAudio& Audio() { return *m_audio; }
    double Now() const { return m_frames / 60.0; }
    /// Frames of 1/60 s, each updating the audio once.
    void Step(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            m_device.HearUntil(Now());
            m_audio->Update(1.0 / 60.0);
            ++m_frames;
        }
    }
    /// Closes the device and returns every sample heard, the two channels averaged, in [-1, 1].
    std::vector<float> Finish()
    {
        return m_device.Finish([this] { m_audio.reset(); });
    }

private:
    testing_support::HeardDevice m_device;
    std::unique_ptr<MixerAudio> m_audio;
    int m_frames = 0;
};

// A one-second 16-bit mono loop at 16 kHz of a sine that fits it a whole number of times, so that the
// loop's last sample leads smoothly into its first.
void WriteTone(const fs::path& file, int hertz, double amplitude)
{
    std::vector<std::int16_t> samples(LoopRate);
    for (int i = 0; i < LoopRate; ++i)
        samples[static_cast<size_t>(i)] = static_cast<std::int16_t>(
            std::lround(amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * hertz * i / LoopRate)));
    auto word = [](std::ofstream& out, std::uint32_t v, int bytes) {
        for (int b = 0; b < bytes; ++b)
            out.put(static_cast<char>((v >> (8 * b)) & 0xff));
    };
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    word(out, 36 + data, 4);
    out << "WAVEfmt ";
    word(out, 16, 4), word(out, 1, 2), word(out, 1, 2), word(out, LoopRate, 4), word(out, LoopRate * 2, 4);
    word(out, 2, 2), word(out, 16, 2);
    out << "data";
    word(out, data, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), data);
}

// The first sample heard louder than a whisper.
size_t FirstSound(const std::vector<float>& samples)
{
    const auto found = std::find_if(samples.begin(), samples.end(), [](float v) { return std::abs(v) > 1e-3f; });
    return static_cast<size_t>(found - samples.begin());
}

// How far the samples from `from` to `to` stray from a sine of `hertz` at the device's rate: a sine's
// every sample is 2 cos(w) times the one before less the one before that, and a click, a skipped sample
// or a wrong rate breaks that.
double LargestStrayFromSine(const std::vector<float>& samples, size_t from, size_t to, double hertz)
{
    const double twice = 2.0 * std::cos(2.0 * std::numbers::pi * hertz / MixerAudio::Frequency);
    double largest = 0;
    for (size_t i = from + 1; i + 1 < to; ++i)
        largest = std::max(largest, std::abs(samples[i + 1] + samples[i - 1] - twice * samples[i]));
    return largest;
}

// The amplitude of the sine of `hertz` in the 50 ms that start at `seconds`.
double ToneAmplitude(const std::vector<float>& samples, double seconds, double hertz)
{
    const auto from = static_cast<size_t>(seconds * MixerAudio::Frequency);
    const size_t count = MixerAudio::Frequency / 20;
    double s = 0, c = 0;
    for (size_t i = 0; i < count && from + i < samples.size(); ++i) {
        const double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(i) / MixerAudio::Frequency;
        s += samples[from + i] * std::sin(phase);
        c += samples[from + i] * std::cos(phase);
    }
    return 2.0 * std::hypot(s, c) / static_cast<double>(count);
}

TEST(MusicLoopTest, AtTheDevicesOwnRateALoopPlaysSampleForSampleRoundAndRound)
{
    MusicLoop loop({100, -200, 300, -400, 500}, 1, 8000);
    MusicLoop::Playhead playhead;
    playhead.Start(&loop);
    std::vector<std::int16_t> stream(2 * 12, 7);
    playhead.Fill(stream.data(), 7, 8000);
    playhead.Fill(stream.data() + 14, 5, 8000); // a second call goes on where the first stopped
    const std::vector<std::int16_t> once{100, -200, 300, -400, 500, 100, -200, 300, -400, 500, 100, -200};
    for (size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(stream[2 * i], once[i]) << "frame " << i;
        EXPECT_EQ(stream[2 * i + 1], once[i]) << "frame " << i << ", right";
    }
}

TEST(MixerAudioTest, AMusicLoopRunsOnAcrossItsJoinWithoutAClickOrASkippedSample)
{
    testing_support::TempDir dir;
    WriteTone(dir.Path() / "Tone.wav", 400, 0.5);
    HeardMixer heard(dir.Path() / "tone.fifo", dir.Path());
    heard.Audio().PlayMusic("Tone", 0.0);
    heard.Step(3.5);
    const double end = heard.Now();
    const std::vector<float> samples = heard.Finish();

    // Three joins, and each second of the loop heard at the device's rate: 400 periods a second.
    const size_t start = FirstSound(samples) + 10;
    const size_t stop = static_cast<size_t>(end * MixerAudio::Frequency);
    ASSERT_GT(stop, start + 3 * MixerAudio::Frequency) << "the loop was not heard for three seconds";
    EXPECT_LT(LargestStrayFromSine(samples, start, stop, 400.0), 0.002);
    int rises = 0;
    for (size_t i = start; i < start + 3 * MixerAudio::Frequency; ++i)
        rises += samples[i] < 0 && samples[i + 1] >= 0;
    EXPECT_NEAR(rises, 1200, 1);
    EXPECT_NEAR(ToneAmplitude(samples, end - 0.5, 400.0), 0.5 * MusicGain, 0.01);
}

TEST(MixerAudioTest, TheCrossfadeTurnsOneLoopIntoTheOtherOverItsSeconds)
{
    testing_support::TempDir dir;
    WriteTone(dir.Path() / "Low.wav", 400, 0.5);
    WriteTone(dir.Path() / "High.wav", 1000, 0.5);
    HeardMixer heard(dir.Path() / "fade.fifo", dir.Path());
    heard.Audio().PlayMusic("Low", 0.0);
    heard.Step(0.5);
    const double fade = heard.Now();
    heard.Audio().PlayMusic("High", 1.0);
    heard.Step(1.6);
    const std::vector<float> samples = heard.Finish();

    const double full = 0.5 * MusicGain;
    struct Moment {
        double after;     // seconds after the fade began, as heard
        double low, high; // each loop's share of its full level
    };
    for (const Moment& m : {Moment{-0.2, 1.0, 0.0}, Moment{0.5, 0.5, 0.5}, Moment{1.3, 0.0, 1.0}}) {
        const double at = fade + m.after + HeardMixer::Latency / 2 - 0.025;
        EXPECT_NEAR(ToneAmplitude(samples, at, 400.0) / full, m.low, 0.15) << m.after << " s into the fade";
        EXPECT_NEAR(ToneAmplitude(samples, at, 1000.0) / full, m.high, 0.15) << m.after << " s into the fade";
    }
}

TEST(MixerAudioTest, PausedMusicIsSilentAndResumesWhereItStopped)
{
    testing_support::TempDir dir;
    WriteTone(dir.Path() / "Tone.wav", 400, 0.5);
    HeardMixer heard(dir.Path() / "pause.fifo", dir.Path());
    heard.Audio().PlayMusic("Tone", 0.0);
    heard.Step(0.7);
    heard.Audio().SetPaused(true);
    heard.Step(0.5);
    heard.Audio().SetPaused(false);
    heard.Step(0.7);
    const double end = heard.Now();
    const std::vector<float> samples = heard.Finish();

    // The pause is heard as a run of silence; with it taken out, the sine goes on as if never stopped.
    const size_t start = FirstSound(samples) + 10;
    const auto stop = static_cast<size_t>(end * MixerAudio::Frequency);
    std::vector<float> played(
        samples.begin() + static_cast<ptrdiff_t>(start), samples.begin() + static_cast<ptrdiff_t>(stop));
    size_t gap = 0, longest = 0, gapEnd = 0;
    for (size_t i = 0; i < played.size(); ++i) {
        gap = played[i] == 0.0f ? gap + 1 : 0;
        if (gap > longest)
            longest = gap, gapEnd = i + 1;
    }
    EXPECT_NEAR(static_cast<double>(longest) / MixerAudio::Frequency, 0.5, 0.1) << "the pause is not silent";
    played.erase(
        played.begin() + static_cast<ptrdiff_t>(gapEnd - longest), played.begin() + static_cast<ptrdiff_t>(gapEnd));
    EXPECT_LT(LargestStrayFromSine(played, 0, played.size(), 400.0), 0.002);
}

// In the browser the sounds come after the first frame: what the game asks for before then is skipped without a
// word, the music it asked for starts when its file is there, and an effect skipped then plays once it is in.
TEST(MixerAudioTest, SoundsAskedForBeforeTheirFilesArriveAreSkippedQuietlyAndTheMusicStartsWithThem)
{
    testing_support::TempDir dir;
    HeardMixer heard(dir.Path() / "arriving.fifo", dir.Path());
    bool arrived = false;
    heard.Audio().SetSoundFilesArrived([&arrived] { return arrived; });
    testing::internal::CaptureStderr();
    heard.Audio().PlayMusic("Low", 0.0);
    heard.Audio().Play("High");
    heard.Audio().StartLoop("High");
    heard.Step(0.5);
    WriteTone(dir.Path() / "Low.wav", 400, 0.5);
    WriteTone(dir.Path() / "High.wav", 1000, 0.5);
    arrived = true;
    const double arrival = heard.Now();
    heard.Step(1.5);
    const double effect = heard.Now();
    heard.Audio().Play("High");
    heard.Audio().Play("Unknown");
    heard.Step(0.5);
    const std::vector<float> samples = heard.Finish();
    // Read once the device is closed: the capture flushes every stream, the device's too.
    const std::string told = testing::internal::GetCapturedStderr();

    const double full = 0.5 * MusicGain;
    const double heardAt = HeardMixer::Latency / 2;
    EXPECT_LT(ToneAmplitude(samples, arrival - 0.1 + heardAt, 400.0), 0.01) << "music before its file";
    EXPECT_LT(ToneAmplitude(samples, arrival - 0.1 + heardAt, 1000.0), 0.01) << "an effect before its file";
    EXPECT_NEAR(ToneAmplitude(samples, effect - 0.2 + heardAt, 400.0) / full, 1.0, 0.1) << "the music after it";
    EXPECT_LT(ToneAmplitude(samples, effect - 0.2 + heardAt, 1000.0), 0.01) << "a loop asked for too early";
    EXPECT_GT(ToneAmplitude(samples, effect + 0.2 + heardAt, 1000.0), 0.1) << "the effect once its file is in";
    // Only a sound that is still missing once the files are in is a fault, told once.
    EXPECT_EQ(told.find("High"), std::string::npos) << told;
    EXPECT_NE(told.find("Unknown.wav"), std::string::npos) << told;
}

// The loops are held as they were made, 16 kHz mono, not as the device plays them (44.1 kHz stereo, more
// than five times the bytes), and each is read once however often it starts.
TEST(MixerAudioTest, TheLoadedMusicHoldsNoMoreThanItsOwnSamples)
{
    testing_support::TempDir dir;
    const fs::path sounds = fs::path(ROLLHOUSE_SOURCE_DIR) / "assets" / "sounds";
    HeardMixer heard(dir.Path() / "memory.fifo", sounds);
    heard.Audio().PlayMusic("MainLoop", 0.0);
    heard.Step(0.1);
    heard.Audio().PlayMusic("MiniGameLoop", 0.2);
    heard.Step(0.5);
    heard.Audio().PlayMusic("MainLoop", 0.2);
    heard.Step(0.5);
    const std::size_t held = heard.Audio().MusicBytes();
    heard.Finish();

    // Four bits a sample on disk make two bytes in memory: four times the files, and a buffer of silence.
    const auto files = fs::file_size(sounds / "MainLoop.wav") + fs::file_size(sounds / "MiniGameLoop.wav");
    EXPECT_GT(held, 3 * files);
    EXPECT_LE(held, 4 * files + 4096);
}

} // namespace
