#pragma once

#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace platform {

/// A test double that plays nothing and remembers every request, in order, stamped with the time it kept
/// from its Update calls; it also serves as the silent audio of a headless run.
class RecordingAudio final : public Audio {
public:
    struct Event {
        enum class Kind { Play, StartLoop, StopLoop, LoopVolume, Music, Duck } kind;
        std::string name;   ///< the sound or music; empty for Duck
        float volume;       ///< the volume, or the duck's level
        float pitch;
        double seconds;     ///< the time of the request, counted by Update from 0
    };

    void Play(std::string_view sound, float volume = 1.0f, float pitch = 1.0f) override;
    void StartLoop(std::string_view sound, float volume = 1.0f) override;
    void StopLoop(std::string_view sound) override;
    void SetLoopVolume(std::string_view sound, float volume) override;
    void PlayMusic(std::string_view music, double fadeSeconds) override;
    void Duck(float level, double seconds) override;
    void SetSoundOn(bool on) override { m_soundOn = on; }
    void SetMusicOn(bool on) override { m_musicOn = on; }
    void SetPaused(bool paused) override { m_paused = paused; }
    void Update(double deltaTime) override { m_seconds += deltaTime; }

    /// Every request so far, oldest first; effects asked for while the sound is off are not recorded,
    /// as they would not be heard.
    const std::vector<Event>& Events() const { return m_events; }
    /// The Play requests whose sound name starts with `prefix`, oldest first.
    std::vector<Event> Plays(std::string_view prefix) const;
    /// Forgets every request so far.
    void Clear() { m_events.clear(); }
    bool SoundOn() const { return m_soundOn; }
    bool MusicOn() const { return m_musicOn; }
    bool Paused() const { return m_paused; }
    /// The music last asked for; empty before any.
    const std::string& Music() const { return m_music; }
    /// The seconds counted by Update.
    double Seconds() const { return m_seconds; }

private:
    void Record(Event::Kind kind, std::string_view name, float volume, float pitch);

    std::vector<Event> m_events;
    std::string m_music;
    bool m_soundOn = true;
    bool m_musicOn = true;
    bool m_paused = false;
    double m_seconds = 0;
};

} // namespace platform
