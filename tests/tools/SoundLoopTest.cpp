#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/sound-synth/SoundRecipe.h"
#include "tools/sound-synth/Synth.h"
#include "tools/sound-synth/WavFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path SoundFolder = fs::path(ROLLHOUSE_SOURCE_DIR) / "assets" / "sounds";

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The level in dBFS of `length` samples from `first`, wrapping round the end as the loop plays on.
double Level(const std::vector<float>& samples, long first, long length)
{
    const auto size = static_cast<long>(samples.size());
    double sum = 0;
    for (long i = 0; i < length; ++i) {
        const double v = samples[static_cast<size_t>(((first + i) % size + size) % size)];
        sum += v * v;
    }
    return 10.0 * std::log10(std::max(sum / static_cast<double>(length), 1e-12));
}

struct LoopCase {
    const char* name;
    const char* file;   // the data file that holds it
    double minSeconds;  // how long it runs before it repeats
};

class SoundLoopTest : public testing::TestWithParam<LoopCase> {};

// Each loop, read back as the game's mixer reads it, is as long as written and at least as long as asked,
// and its level over the join (50 ms windows, a second either side) drops no lower than the music's own
// quiet moments between its notes (its quietest twentieth, with 6 dB to spare): no gap of near silence
// when it starts again.
TEST_P(SoundLoopTest, RunsLongAndJoinsWithoutADip)
{
    std::string error;
    const std::optional<sound_synth::SoundFile> sounds = sound_synth::LoadSoundFile(SoundFolder / GetParam().file, error);
    ASSERT_TRUE(sounds) << error;
    int rate = 0;
    const std::vector<float> samples = sound_synth::DecodeWav(Bytes(SoundFolder / (std::string(GetParam().name) + ".wav")), rate);
    ASSERT_EQ(rate, sounds->sampleRate);

    size_t written = 0;
    for (const sound_synth::Loop& loop : sounds->loops)
        if (loop.name == GetParam().name)
            written = sound_synth::RenderLoop(loop, rate).size();
    for (const sound_synth::Effect& effect : sounds->effects)
        if (GetParam().name == effect.name + std::to_string(effect.variants) || GetParam().name == effect.name)
            written = sound_synth::RenderEffect(effect, effect.variants, rate).size();
    ASSERT_GT(written, 0u) << "no such loop in " << GetParam().file;
    EXPECT_EQ(samples.size(), written) << "the file does not hold the whole loop";
    EXPECT_GE(static_cast<double>(samples.size()) / rate, GetParam().minSeconds);

    const long window = rate / 20;
    std::vector<double> body;
    for (long at = 0; at + window <= static_cast<long>(samples.size()); at += window)
        body.push_back(Level(samples, at, window));
    std::sort(body.begin(), body.end());
    const double quiet = body[body.size() / 20];
    double quietest = 0;
    for (long at = -rate; at <= rate - window; at += window / 4)
        quietest = std::min(quietest, Level(samples, at, window));
    EXPECT_GT(quietest, quiet - 6.0) << "the level drops at the join to " << quietest << " dBFS, where the loop's"
                                     << " quiet moments are at " << quiet << " dBFS";
}

INSTANTIATE_TEST_SUITE_P(Loops, SoundLoopTest,
    testing::Values(LoopCase{"MainLoop", "music.json", 60.0}, LoopCase{"MiniGameLoop", "music.json", 30.0},
        LoopCase{"DiceRoll3", "effects.json", 0.3}),
    [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// The music's four-bit encoding keeps every sample count exactly (whatever its remainder in blocks) and
// stays close to the samples it was given.
TEST(AdpcmTest, KeepsTheLengthAndTheShapeOfTheSound)
{
    for (size_t count : {1u, 9u, 4000u, 12345u, 1059310u}) {
        std::vector<float> samples(count);
        for (size_t i = 0; i < count; ++i)
            samples[i] = 0.5f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05) + 0.3 * std::sin(static_cast<double>(i) * 0.31));
        int rate = 0;
        const std::vector<float> decoded = sound_synth::DecodeWav(sound_synth::AdpcmWavBytes(samples, 16000), rate);
        ASSERT_EQ(decoded.size(), count) << count << " samples";
        EXPECT_EQ(rate, 16000);
        double signal = 0, noise = 0;
        for (size_t i = 0; i < count; ++i) {
            signal += samples[i] * samples[i];
            noise += (decoded[i] - samples[i]) * (decoded[i] - samples[i]);
        }
        if (count > 1000) {
            EXPECT_GT(10.0 * std::log10(signal / noise), 30.0) << count << " samples: too noisy";
        }
    }
}

} // namespace
