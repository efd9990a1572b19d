#pragma once

#include <string_view>

namespace platform {

/// The sound the game makes: named effects from the sound folder, played once or looped, and one music
/// loop at a time. Names are file names without ".wav" ("DiceHitHard2", "MainLoop").
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays the named effect once; `volume` from 0 to 1, `pitch` as a playback rate (1 as recorded,
    /// 2 an octave up). An unknown name is a fault of the caller; it is told once and stays silent.
    virtual void Play(std::string_view sound, float volume = 1.0f, float pitch = 1.0f) = 0;
    /// Starts the named effect looping until StopLoop with the same name; a loop already playing is left alone.
    virtual void StartLoop(std::string_view sound, float volume = 1.0f) = 0;
    /// Stops the looping effect of that name, if it plays.
    virtual void StopLoop(std::string_view sound) = 0;
    /// Sets the volume (0 to 1) of the looping effect of that name, if it plays, from the next mixed
    /// samples on; at 0 it runs on unheard, so a sound that swells and fades keeps its place in the loop.
    virtual void SetLoopVolume(std::string_view sound, float volume) = 0;
    /// Makes `music` the loop that plays, crossfading from the one playing over `fadeSeconds`; the loop
    /// already playing goes on undisturbed.
    virtual void PlayMusic(std::string_view music, double fadeSeconds) = 0;
    /// Lowers the music to `level` (0 to 1) for `seconds`, under a big reward, then brings it back.
    virtual void Duck(float level, double seconds) = 0;
    /// Turns the effects on or off; effects playing stop at once when turned off.
    virtual void SetSoundOn(bool on) = 0;
    /// Turns the music on or off; it fades out or back in.
    virtual void SetMusicOn(bool on) = 0;
    /// Pauses everything while the game is out of focus, and resumes it.
    virtual void SetPaused(bool paused) = 0;
    /// Moves fades and ducking on by one frame of `deltaTime` seconds; the engine calls it once a frame.
    virtual void Update(double deltaTime) = 0;
};

} // namespace platform
