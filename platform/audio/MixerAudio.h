#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/DeviceOpener.h"
#include "platform/audio/MusicLoop.h"

struct Mix_Chunk;

namespace platform {

struct MixerLibrary;

/// The shipped audio: SDL_mixer on the default device (or on the device SDL_AUDIODRIVER names), with the
/// sounds read from a folder of WAV files the first time each is played, so the start reads none. The
/// effects are held as the device plays them; the music loops, long, as they were made (see MusicLoop),
/// and fed to their channels as they mix.
class MixerAudio final : public Audio {
public:
    /// Opens the audio device; null with `error` set to one sentence when there is none. `soundFolder`
    /// holds NAME.wav for every name played; it is read lazily.
    static std::unique_ptr<MixerAudio> Open(std::filesystem::path soundFolder, std::string& error);
    /// The audio of a window: the device starts opening once the first frame has been drawn, away from
    /// the frames (see DeviceOpener), so that finding it (which takes a tenth of a second on a machine
    /// without one) never delays a picture. Until it is open effects are dropped and the music asked for
    /// waits; without a device the game stays silent after one line on `diagnostics`, which must outlive
    /// this object.
    static std::unique_ptr<MixerAudio> OpenAfterFirstFrame(std::filesystem::path soundFolder, std::ostream& diagnostics);
    /// Stops every sound and closes the device.
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void Play(std::string_view sound, float volume = 1.0f, float pitch = 1.0f) override;
    void StartLoop(std::string_view sound, float volume = 1.0f) override;
    void StopLoop(std::string_view sound) override;
    void SetLoopVolume(std::string_view sound, float volume) override;
    void PlayMusic(std::string_view music, double fadeSeconds) override;
    void Duck(float level, double seconds) override;
    void SetSoundOn(bool on) override;
    void SetMusicOn(bool on) override;
    void SetPaused(bool paused) override;
    void Update(double deltaTime) override;

    /// Seconds of sound the device has mixed since Open: what a listener has heard so far (a test paces the
    /// game by it). Safe to call from any thread.
    double MixedSeconds() const;
    /// Says whether every sound file is in the sound folder yet (SoundFilesArrived unless a test sets it). Until
    /// then a sound asked for is quietly not played and none is taken for missing; the music asked for
    /// starts, fading in, once the files are there.
    void SetSoundFilesArrived(std::function<bool()> arrived) { m_filesArrived = std::move(arrived); }
    /// The bytes of sound held for the music loops read so far, which stay for the life of this object.
    std::size_t MusicBytes() const;
    /// The device's samples a second.
    static constexpr int Frequency = 44100;

private:
    // A sound as the device plays it, with copies resampled to the pitches asked for so far.
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        std::map<int, std::pair<std::vector<std::int16_t>, Mix_Chunk*>> pitched;
    };
    // One of the two music channels that crossfade.
    struct MusicChannel {
        std::string name;
        float gain = 0;
        float target = 0;
        float rate = 1; // gain a second
    };

    explicit MixerAudio(std::filesystem::path soundFolder);
    bool OpenDevice(std::string& error);
    bool FilesIn();
    static bool OpenMixer(std::string& error);
    void SetUpMixer();
    Mix_Chunk* Chunk(std::string_view name, float pitch);
    const MusicLoop* Music(std::string_view name);
    int FreeEffectChannel();
    void StartMusicChannel(int index, double fadeSeconds);
    void ApplyMusicVolumes();
    static void CountMixed(void* self, std::uint8_t* stream, int length);
    static void FeedMusic(int channel, void* stream, int length, void* playhead);

    std::filesystem::path m_folder;
    std::function<bool()> m_filesArrived;
    bool m_filesIn = false;
    bool m_musicWaits = false; // the music asked for waits for its file
    bool m_open = false;
    std::ostream* m_diagnostics = nullptr; // set while the device waits for the first frame or its opening
    int m_updates = 0;
    DeviceOpener m_opener;
    const MixerLibrary* m_mix = nullptr; // set when the device is open
    std::map<std::string, Sound, std::less<>> m_sounds;
    std::map<std::string, bool, std::less<>> m_missing;
    std::map<std::string, std::unique_ptr<MusicLoop>, std::less<>> m_musicLoops;
    // Each music channel plays this silence on a loop, which its playhead replaces with the music's samples.
    std::vector<std::int16_t> m_silence;
    Mix_Chunk* m_silentChunk = nullptr;
    MusicLoop::Playhead m_playheads[2];
    std::map<std::string, int, std::less<>> m_loops;
    MusicChannel m_music[2];
    int m_current = 0; // the music channel that plays the wanted loop
    bool m_soundOn = true;
    bool m_musicOn = true;
    bool m_paused = false;
    float m_duck = 1;
    float m_duckLevel = 1;
    double m_duckLeft = 0;
    std::atomic<std::uint64_t> m_mixedFrames{0};
};

} // namespace platform
