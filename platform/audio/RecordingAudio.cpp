/*
 * Keeps a log of audio requests in place of sounding them. The calls pass through Record, which
 * stamps each with the seconds counted so far, and Plays filters the log by name. The sound switch
 * gates what is logged for effects, though not for stops, music or ducking.
 */
#include "platform/audio/RecordingAudio.h"

namespace platform {

void RecordingAudio::Record(Event::Kind kind, std::string_view name, float volume, float pitch)
{
    m_events.push_back({kind, std::string(name), volume, pitch, m_seconds});
}

void RecordingAudio::Play(std::string_view sound, float volume, float pitch)
{
    if (m_soundOn)
        Record(Event::Kind::Play, sound, volume, pitch);
}

void RecordingAudio::StartLoop(std::string_view sound, float volume)
{
    if (m_soundOn)
        Record(Event::Kind::StartLoop, sound, volume, 1.0f);
}

void RecordingAudio::StopLoop(std::string_view sound)
{
    // Logged even with the sound off, so a loop started before the switch still shows its end.
    Record(Event::Kind::StopLoop, sound, 0.0f, 1.0f);
}

void RecordingAudio::SetLoopVolume(std::string_view sound, float volume)
{
    if (m_soundOn)
        Record(Event::Kind::LoopVolume, sound, volume, 1.0f);
}

void RecordingAudio::PlayMusic(std::string_view music, double fadeSeconds)
{
    (void)fadeSeconds;
    // Kept apart from the log, so Clear does not forget it.
    m_music = std::string(music);
    Record(Event::Kind::Music, music, 1.0f, 1.0f);
}

void RecordingAudio::Duck(float level, double seconds)
{
    (void)seconds;
    Record(Event::Kind::Duck, "", level, 1.0f);
}

std::vector<RecordingAudio::Event> RecordingAudio::Plays(std::string_view prefix) const
{
    std::vector<Event> plays;
    for (const Event& event : m_events)
        if (event.kind == Event::Kind::Play && std::string_view(event.name).starts_with(prefix))
            plays.push_back(event);
    return plays;
}

} // namespace platform
