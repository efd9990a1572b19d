/*
 * Reads a JSON sound file into effects and loops, checking values as it goes. LoadSoundFile hands
 * each entry to ReadEffect or ReadLoop, and both build their instruments from the same layer
 * reader. Problems are noted on the FieldReader while reading carries on with whatever value is at
 * hand, so nothing read counts until Report has accepted the whole file.
 */
#include "tools/sound-synth/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/data/FieldReader.h"

namespace sound_synth {

namespace {

using datafile::FieldReader;

// The fallback is returned unchecked when the field is absent. A refused value is still returned
// after Fail, so callers need no error path of their own.
float Positive(FieldReader& reader, const std::string& field, float fallback, bool zeroAllowed = false)
{
    if (!reader.Has(field))
        return fallback;
    const float value = reader.Float(field);
    if (value < 0 || (!zeroAllowed && value == 0))
        reader.Fail(field, zeroAllowed ? "must not be negative" : "must be above zero");
    return value;
}

// Both ends are allowed: 0 and 1 pass, 1.01 is refused.
float Share(FieldReader& reader, const std::string& field, float fallback)
{
    if (!reader.Has(field))
        return fallback;
    const float value = reader.Float(field);
    if (value < 0 || value > 1)
        reader.Fail(field, "must lie between 0 and 1");
    return value;
}

// Later fields take earlier ones as their defaults, so the order of reading matters: Freq before
// FreqEnd, Cutoff before CutoffEnd.
Layer ReadLayer(FieldReader& reader)
{
    static const std::map<std::string, Layer::Wave> waves{{"sine", Layer::Wave::Sine},
        {"triangle", Layer::Wave::Triangle}, {"square", Layer::Wave::Square}, {"saw", Layer::Wave::Saw},
        {"noise", Layer::Wave::Noise}};
    static const std::map<std::string, Layer::Filter> filters{{"none", Layer::Filter::None},
        {"lowpass", Layer::Filter::Lowpass}, {"highpass", Layer::Filter::Highpass},
        {"bandpass", Layer::Filter::Bandpass}};
    Layer layer;
    const std::string wave = reader.Text("Wave");
    if (auto it = waves.find(wave); it != waves.end())
        layer.wave = it->second;
    else
        reader.Fail("Wave", "'" + wave + "' is none of sine, triangle, square, saw, noise");
    // Noise has no pitch, so its Freq and FreqEnd are not read. For the other waves a lone Freq of
    // 300 sets both ends to 300.
    if (layer.wave != Layer::Wave::Noise) {
        layer.freq = Positive(reader, "Freq", 440);
        layer.freqEnd = Positive(reader, "FreqEnd", layer.freq);
    }
    layer.start = Positive(reader, "Start", 0, true);
    layer.gain = Positive(reader, "Gain", 1, true);
    layer.attack = Positive(reader, "Attack", 0.002f, true);
    layer.decay = Positive(reader, "Decay", 0.1f, true);
    layer.sustain = Share(reader, "Sustain", 0);
    layer.length = Positive(reader, "Length", 0, true);
    layer.release = Positive(reader, "Release", 0.05f, true);
    layer.duty = Share(reader, "Duty", 0.5f);
    // Cutoff, CutoffEnd and Q are read only when Filter is given, even if it says none; otherwise
    // the layer keeps its own defaults.
    if (reader.Has("Filter")) {
        const std::string filter = reader.Text("Filter");
        if (auto it = filters.find(filter); it != filters.end())
            layer.filter = it->second;
        else
            reader.Fail("Filter", "'" + filter + "' is none of none, lowpass, highpass, bandpass");
        layer.cutoff = Positive(reader, "Cutoff", 2000);
        layer.cutoffEnd = Positive(reader, "CutoffEnd", layer.cutoff);
        layer.q = Positive(reader, "Q", 0.707f);
    }
    reader.NoOtherFields();
    return layer;
}

std::vector<Layer> ReadLayers(FieldReader& reader, const std::string& field)
{
    std::vector<Layer> layers;
    reader.Objects(field, [&layers](FieldReader& one) { layers.push_back(ReadLayer(one)); });
    if (layers.empty() && !reader.First())
        reader.Fail(field, "needs at least one layer");
    return layers;
}

// A sound's name becomes its file name and the name the game plays it by.
std::string ReadName(FieldReader& reader)
{
    // The test spells out ASCII ranges, so the locale has no say and spaces, dots, slashes and
    // accented letters are refused, as is an empty name.
    std::string name = reader.Text("Name");
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
    if (!plain)
        reader.Fail("Name", "'" + name + "' must be letters and digits only");
    return name;
}

Effect ReadEffect(FieldReader& reader)
{
    Effect effect;
    effect.name = ReadName(reader);
    effect.seconds = Positive(reader, "Seconds", 0.2f);
    effect.peak = Share(reader, "Peak", 0.8f);
    if (reader.Has("Seed"))
        effect.seed = static_cast<std::uint32_t>(reader.Int("Seed"));
    if (reader.Has("Variants"))
        effect.variants = reader.Int("Variants");
    // Stands outside the Has test, so the default count goes through the same check as a given
    // one.
    if (effect.variants < 1 || effect.variants > 9)
        reader.Fail("Variants", "must be 1 to 9");
    effect.vary = Share(reader, "Vary", 0);
    if (reader.Has("Play")) {
        const std::string play = reader.Text("Play");
        if (play != "once" && play != "loop")
            reader.Fail("Play", "'" + play + "' is neither once nor loop");
        effect.loop = play == "loop";
    }
    effect.layers = ReadLayers(reader, "Layers");
    reader.NoOtherFields();
    return effect;
}

// A line of notes; every token must be a pitch, a chord, a rest or a strike with its beats.
std::vector<Note> ReadNotes(FieldReader& reader)
{
    // Tokens are parted by one or more spaces. In "C4+E4/2 -/1 x/0.5" the first is a chord of two
    // beats, the second a rest of one beat, with no pitches and no strike, and the third a strike
    // of half a beat.
    const std::string line = reader.Text("Notes");
    std::vector<Note> notes;
    size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        // find gives npos for the last token, which min turns into the end of the line.
        const size_t end = std::min(line.find(' ', at), line.size());
        const std::string token = line.substr(at, end - at);
        at = end;
        Note note;
        const size_t slash = token.find('/');
        bool good = slash != std::string::npos;
        if (good) {
            // stod throws when no number is there, as in "A4/", but stops quietly at trailing
            // letters, so the count of used characters must match the rest of the token. For
            // "A4/1.5" that is 3 = 6 - 2 - 1.
            try {
                size_t used = 0;
                note.beats = std::stod(token.substr(slash + 1), &used);
                good = note.beats > 0 && used == token.size() - slash - 1;
            } catch (const std::exception&) {
                good = false;
            }
        }
        const std::string what = good ? token.substr(0, slash) : "";
        note.strike = what == "x";
        if (good && what != "-" && !note.strike) {
            size_t from = 0;
            // The <= lets a trailing plus be noticed: for "C4+" the second round starts at 3, the
            // size, and looks up an empty name, which PitchOf refuses. The same goes for "/1",
            // which has no pitch at all.
            while (good && from <= what.size()) {
                const size_t plus = std::min(what.find('+', from), what.size());
                const std::optional<double> pitch = PitchOf(what.substr(from, plus - from));
                good = pitch.has_value();
                if (good)
                    note.pitches.push_back(*pitch);
                from = plus + 1;
            }
        }
        if (!good) {
            reader.Fail("Notes", "'" + token + "' is not PITCH/BEATS, CHORD/BEATS, -/BEATS or x/BEATS");
            // One bad token drops the whole line, and returning here avoids a second complaint
            // about having no notes.
            return {};
        }
        notes.push_back(std::move(note));
    }
    if (notes.empty())
        reader.Fail("Notes", "has no notes");
    return notes;
}

Loop ReadLoop(FieldReader& reader)
{
    Loop loop;
    loop.name = ReadName(reader);
    loop.tempo = Positive(reader, "Tempo", 100);
    loop.beats = Positive(reader, "Beats", 16);
    loop.peak = Share(reader, "Peak", 0.5f);
    if (reader.Has("Seed"))
        loop.seed = static_cast<std::uint32_t>(reader.Int("Seed"));
    loop.echo = Share(reader, "Echo", 0);
    // Each track carries its own instrument, a set of layers under the same rules as those of an
    // effect.
    reader.Objects("Tracks", [&loop](FieldReader& one) {
        Track track;
        track.instrument = ReadLayers(one, "Instrument");
        track.notes = ReadNotes(one);
        track.gain = Positive(one, "Gain", 1, true);
        track.gate = Share(one, "Gate", 0.9f);
        one.NoOtherFields();
        loop.tracks.push_back(std::move(track));
    });
    if (loop.tracks.empty() && !reader.First())
        reader.Fail("Tracks", "needs at least one track");
    reader.NoOtherFields();
    return loop;
}

} // namespace

// Counts semitones from A4 at 440 Hz and doubles the frequency every twelve. "C4" is 9 below,
// about 261.6 Hz; "Bb3" is 2 - 1 - 12 = -11, about 233.1 Hz. Names outside this form give nullopt.
std::optional<double> PitchOf(const std::string& name)
{
    // Offsets are from the A of the same octave number. Octaves start at C, so C to G lie below
    // that A and only B lies above it.
    static const std::map<char, int> steps{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
    if (name.size() < 2 || !steps.contains(name[0]))
        return std::nullopt;
    int semitones = steps.at(name[0]);
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitones += name[at] == '#' ? 1 : -1;
        ++at;
    }
    // Exactly one character, an octave digit from 0 to 8, must remain. The length is tested first,
    // so "C#" fails before its missing digit is looked at.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8')
        return std::nullopt;
    semitones += (name[at] - '4') * 12;
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

std::optional<SoundFile> LoadSoundFile(const std::filesystem::path& file, std::string& error)
{
    std::optional<datafile::Json> json = datafile::ReadJsonObject(file, error);
    if (!json)
        return std::nullopt;
    FieldReader reader(*json);
    SoundFile sounds;
    sounds.sampleRate = reader.Int("SampleRate");
    if (sounds.sampleRate < 8000 || sounds.sampleRate > 48000)
        reader.Fail("SampleRate", "must be 8000 to 48000");
    if (reader.Has("Encoding")) {
        const std::string encoding = reader.Text("Encoding");
        if (encoding != "pcm" && encoding != "adpcm")
            reader.Fail("Encoding", "'" + encoding + "' is neither pcm nor adpcm");
        // An unknown encoding becomes Pcm here, but the Fail above has already been noted.
        sounds.encoding = encoding == "adpcm" ? Encoding::Adpcm : Encoding::Pcm;
    }
    // Sounds and Loops may each be left out.
    if (reader.Has("Sounds"))
        reader.Objects("Sounds", [&sounds](FieldReader& one) { sounds.effects.push_back(ReadEffect(one)); });
    if (reader.Has("Loops"))
        reader.Objects("Loops", [&sounds](FieldReader& one) { sounds.loops.push_back(ReadLoop(one)); });
    reader.NoOtherFields();
    // Report decides whether the values read so far may leave this function; on false they are
    // dropped as a whole.
    if (!datafile::Report(file, reader, error))
        return std::nullopt;
    return sounds;
}

} // namespace sound_synth
