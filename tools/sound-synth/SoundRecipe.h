#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/sound-synth/WavFile.h"

/// The sounds as the data files describe them: effects built of layers, and music loops written as notes.
namespace sound_synth {

/// One voice of a sound: a wave or noise, shaped by an envelope, swept in pitch and filtered.
struct Layer {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    enum class Filter { None, Lowpass, Highpass, Bandpass };

    Wave wave = Wave::Sine;
    float freq = 440;     ///< hertz at the start (for an instrument: a multiple of the note's pitch)
    float freqEnd = 440;  ///< hertz at the end; the sweep is exponential
    float start = 0;      ///< seconds after the sound (or the note) begins
    float gain = 1;       ///< linear
    float attack = 0.002f; ///< seconds from silence to full
    float decay = 0.1f;   ///< seconds from full down to the sustain level
    float sustain = 0;    ///< level held until the gate ends, 0 to 1
    float length = 0;     ///< seconds the gate stays open; 0 means until the decay ends (an instrument's: the note's length)
    float release = 0.05f; ///< seconds from the gate's end to silence
    Filter filter = Filter::None;
    float cutoff = 2000;  ///< hertz at the start
    float cutoffEnd = 2000;
    float q = 0.707f;
    float duty = 0.5f;    ///< share of a square wave's period spent high
};

/// An effect: its layers mixed, normalised to `peak`; `variants` copies with their own noise and a
/// little detune, written as NAME1 .. NAMEn.
struct Effect {
    std::string name;
    float seconds = 0.2f;
    float peak = 0.8f;
    std::uint32_t seed = 1;
    int variants = 1;
    float vary = 0;       ///< how far each variant's pitches may stray, as a fraction
    /// Played looping ("Play": "loop"): what rings past the end sounds again at the start, and the end
    /// has no fade, so the loop joins without a seam.
    bool loop = false;
    std::vector<Layer> layers;
};

/// One note of a line: its pitches in hertz (none for a rest or a strike) and its beats.
struct Note {
    std::vector<double> pitches;
    bool strike = false;
    double beats = 0;
};

/// One part of a loop: an instrument playing a line of notes, written "C4/1 E4+G4/0.5 -/1 x/0.5" (pitch or
/// chord, slash, beats; "-" rests; "x" strikes an unpitched instrument, whose layers give hertz).
struct Track {
    std::vector<Layer> instrument;
    std::vector<Note> notes;
    float gain = 1;
    float gate = 0.9f;    ///< share of each note's beats the gate stays open
};

/// A music loop; notes that ring past its end sound again at its start, so it loops without a seam.
struct Loop {
    std::string name;
    float tempo = 100;    ///< beats a minute
    float beats = 16;
    float peak = 0.5f;
    std::uint32_t seed = 1;
    float echo = 0;       ///< level of a quiet echo half a beat later, 0 for none
    std::vector<Track> tracks;
};

/// Everything one data file holds.
struct SoundFile {
    int sampleRate = 32000;
    Encoding encoding = Encoding::Pcm; ///< "Encoding": "pcm" or "adpcm"
    std::vector<Effect> effects;
    std::vector<Loop> loops;
};

/// Reads one data file; empty with `error` set to "FILE: FIELD: FAULT" on the first fault.
[[nodiscard]] std::optional<SoundFile> LoadSoundFile(const std::filesystem::path& file, std::string& error);

/// A note's pitch in hertz ("A4" is 440, "C#5", "Bb3"), or empty when `name` is no pitch.
std::optional<double> PitchOf(const std::string& name);

} // namespace sound_synth
