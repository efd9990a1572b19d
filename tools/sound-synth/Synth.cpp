/*
 * Turns effect and loop descriptions into mono float samples. RenderEffect and RenderLoop each sum
 * their layers into a buffer of doubles through AddLayer, which runs an oscillator or noise
 * through an optional filter and an envelope, and Normalised then scales the sum to the wanted
 * peak. One Noise generator per render is handed by reference through all its layers, so the order
 * of layers, tracks and notes decides which random numbers each one gets. Reordering the loops or
 * adding a draw changes the output for the same seed.
 */
#include "tools/sound-synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace sound_synth {

namespace {

constexpr double Tau = 2.0 * std::numbers::pi;

// Decay and release both fall along a squared curve. With attack 0.002, decay 0.1 and sustain 0,
// the level at 0.052 s is (1 - 0.5) squared, 0.25. The release starts from the level reached when
// the gate closes, so a gate that ends during attack or decay causes no jump.
double Envelope(const Layer& layer, double t, double gate)
{
    if (t < 0)
        return 0;
    auto level = [&layer](double at) {
        // For times of zero or more, an attack of 0 fails this test at once, so the division never
        // meets a zero.
        if (at < layer.attack)
            return at / layer.attack;
        const double x = layer.decay > 0 ? std::min(1.0, (at - layer.attack) / layer.decay) : 1.0;
        return layer.sustain + (1.0 - layer.sustain) * (1.0 - x) * (1.0 - x);
    };
    if (t < gate)
        return level(t);
    if (layer.release <= 0 || t >= gate + layer.release)
        return 0;
    const double x = (t - gate) / layer.release;
    return level(gate) * (1.0 - x) * (1.0 - x);
}

// The phase counts whole cycles, not radians, and only its fraction matters. A triangle runs from
// -1 at 0 up to 1 at 0.5 and is back at 0 by 0.75. Noise yields 0 here because AddLayer draws it
// from the generator instead.
double Oscillator(Layer::Wave wave, double phase, float duty)
{
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case Layer::Wave::Sine:
        return std::sin(Tau * cycle);
    case Layer::Wave::Triangle:
        return cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle;
    case Layer::Wave::Square:
        return cycle < duty ? 1.0 : -1.0;
    case Layer::Wave::Saw:
        return 2.0 * cycle - 1.0;
    case Layer::Wave::Noise:
        break;
    }
    return 0;
}

// A biquad in the usual cookbook forms; its cutoff may move as it runs.
class Biquad {
public:
    Biquad(Layer::Filter kind, float q) : m_kind(kind), m_q(q) {}

    // Replaces only the coefficients and keeps the past samples, so the cutoff can move mid-sound
    // without restarting the filter.
    void Tune(double cutoff, int sampleRate)
    {
        // The cap keeps the angle below half a turn, where its sine stays positive: at 32000
        // samples a second no cutoff goes above 14400 Hz.
        const double w = Tau * std::min(cutoff, 0.45 * sampleRate) / sampleRate;
        const double alpha = std::sin(w) / (2.0 * m_q);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (m_kind) {
        case Layer::Filter::Lowpass:
            b0 = b2 = (1 - c) / 2;
            b1 = 1 - c;
            break;
        case Layer::Filter::Highpass:
            b0 = b2 = (1 + c) / 2;
            b1 = -(1 + c);
            break;
        case Layer::Filter::Bandpass:
            b0 = alpha;
            b2 = -alpha;
            break;
        case Layer::Filter::None:
            b0 = 1 + alpha;
            break;
        }
        const double a0 = 1 + alpha;
        m_b0 = b0 / a0;
        m_b1 = b1 / a0;
        m_b2 = b2 / a0;
        m_a1 = -2 * c / a0;
        m_a2 = (1 - alpha) / a0;
    }

    double Run(double x)
    {
        // The history must shift only after the output is computed, and the older value of each
        // pair must be overwritten first, or both slots would hold the same sample.
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    Layer::Filter m_kind;
    float m_q;
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Adds one layer, struck at `at` seconds with its pitches times `pitch` and its gate `gate` seconds long
// (when the layer sets no length of its own), into `out`; samples past the end wrap round when `wrap`.
void AddLayer(std::vector<double>& out, const Layer& layer, double at, double pitch, double gate, double gain,
    Noise& noise, int sampleRate, bool wrap)
{
    const double open = layer.length > 0 ? layer.length : gate;
    // The release is included so that the envelope has reached silence when the layer's samples
    // run out.
    const double seconds = open + layer.release;
    const double begin = at + layer.start;
    const auto count = static_cast<long>(std::ceil(seconds * sampleRate));
    const auto first = static_cast<long>(std::lround(begin * sampleRate));
    std::optional<Biquad> filter;
    if (layer.filter != Layer::Filter::None)
        filter.emplace(layer.filter, layer.q);
    // The logarithm of the ratio makes the sweep even in pitch: from 440 to 880 Hz, halfway gives
    // about 622 Hz. Both ends must be above zero.
    const double sweep = std::log(static_cast<double>(layer.freqEnd) / layer.freq);
    const double cutoffSweep = std::log(static_cast<double>(layer.cutoffEnd) / layer.cutoff);
    double phase = 0;
    const long size = static_cast<long>(out.size());
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double along = std::min(1.0, t / seconds);
        // Retuning every 16 samples spares the trigonometry on the rest. Sample 0 is included, so
        // the filter is tuned before it first runs.
        if (filter && i % 16 == 0)
            filter->Tune(layer.cutoff * std::exp(cutoffSweep * along), sampleRate);
        double value = 0;
        if (layer.wave == Layer::Wave::Noise) {
            value = noise.Next();
        } else {
            value = Oscillator(layer.wave, phase, layer.duty);
            // Adding up the phase step by step keeps the wave continuous while its frequency
            // moves.
            phase += pitch * layer.freq * std::exp(sweep * along) / sampleRate;
        }
        if (filter)
            value = filter->Run(value);
        long index = first + i;
        // The modulo folds a layer longer than the buffer round as often as needed. Without
        // wrapping, later samples lie even further out, so the loop can stop, and draws no more
        // noise.
        if (wrap)
            index %= size;
        else if (index >= size)
            break;
        out[static_cast<size_t>(index)] += gain * layer.gain * Envelope(layer, t, open) * value;
    }
}

std::vector<float> Normalised(const std::vector<double>& mixed, float peak)
{
    // A silent mix gets a scale of 0 and stays silent instead of dividing by zero.
    double loudest = 0;
    for (double v : mixed)
        loudest = std::max(loudest, std::abs(v));
    const double scale = loudest > 0 ? peak / loudest : 0;
    std::vector<float> samples(mixed.size());
    std::transform(mixed.begin(), mixed.end(), samples.begin(), [scale](double v) { return static_cast<float>(v * scale); });
    return samples;
}

} // namespace

float Noise::Next()
{
    // xorshift32: tiny, and the same everywhere.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The top 24 bits fit a float exactly. Divided by 2 to the 23rd they span 0 to just under 2,
    // so the result runs from -1 to just under 1.
    return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

std::vector<float> RenderEffect(const Effect& effect, int variant, int sampleRate)
{
    std::vector<double> mixed(static_cast<size_t>(std::ceil(effect.seconds * sampleRate)), 0.0);
    Noise noise(effect.seed + static_cast<std::uint32_t>(variant) * 7919u);
    for (const Layer& layer : effect.layers) {
        // The draw comes once per layer, before its noise. A vary of 0.05 gives factors from 0.95
        // to 1.05; an effect with a single variant draws nothing here when rendered as variant 1.
        const double detune = variant > 1 || effect.variants > 1 ? 1.0 + effect.vary * noise.Next() : 1.0;
        // A layer without a length of its own is open until its decay has run.
        AddLayer(mixed, layer, 0, detune, layer.attack + layer.decay, 1.0, noise, sampleRate, effect.loop);
    }
    if (effect.loop)
        return Normalised(mixed, effect.peak);
    // A short fade at the very end, so a sound cut by its length never clicks.
    const size_t fade = std::min(mixed.size(), static_cast<size_t>(sampleRate / 200));
    // Works backwards from the last sample, which becomes 0. At 32000 samples a second the fade
    // covers 160 samples, or the whole sound if that is shorter.
    for (size_t i = 0; i < fade; ++i)
        mixed[mixed.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    return Normalised(mixed, effect.peak);
}

std::vector<float> RenderLoop(const Loop& loop, int sampleRate)
{
    const double beat = 60.0 / loop.tempo;
    std::vector<double> mixed(static_cast<size_t>(std::lround(loop.beats * beat * sampleRate)), 0.0);
    Noise noise(loop.seed);
    for (const Track& track : loop.tracks) {
        double at = 0;
        // The position counts beats, not seconds. The notes must together last more than zero
        // beats, or the repeat would never reach the end.
        const std::vector<Note>& notes = track.notes;
        // A track shorter than the loop plays again until the loop is full.
        while (at < loop.beats - 1e-9) {
            for (const Note& note : notes) {
                // The tolerance absorbs rounding in summed beats, which could otherwise start an
                // extra note a hair before the end. Notes of a longer track that would begin past
                // the end are dropped.
                if (at >= loop.beats - 1e-9)
                    break;
                const double gate = note.beats * beat * track.gate;
                for (const Layer& layer : track.instrument) {
                    if (note.strike)
                        AddLayer(mixed, layer, at * beat, 1.0, gate, track.gain, noise, sampleRate, true);
                    for (double pitch : note.pitches)
                        AddLayer(mixed, layer, at * beat, pitch, gate, track.gain, noise, sampleRate, true);
                }
                at += note.beats;
            }
        }
    }
    if (loop.echo > 0) {
        const size_t delay = static_cast<size_t>(std::lround(beat * 0.5 * sampleRate));
        // The echo reads from a copy, or it would echo itself further along. At tempo 100 and
        // 32000 samples a second the delay is 9600 samples.
        const std::vector<double> dry = mixed;
        for (size_t i = 0; i < mixed.size(); ++i)
            mixed[(i + delay) % mixed.size()] += loop.echo * dry[i];
    }
    return Normalised(mixed, loop.peak);
}

} // namespace sound_synth
