/*
 * Keeps sent events in one growing vector that tests read back; the ready flag is only reported
 * and never gates recording.
 */
#include "platform/services/RecordingAnalytics.h"

namespace platform {

RecordingAnalytics::RecordingAnalytics(bool initialized) : m_initialized(initialized) {}

void RecordingAnalytics::SetInitialized(bool initialized)
{
    m_initialized = initialized;
}

bool RecordingAnalytics::IsInitialized() const
{
    return m_initialized;
}

void RecordingAnalytics::LevelStarted(int level)
{
    m_events.push_back({Event::Kind::LevelStarted, level});
}

void RecordingAnalytics::LevelCompleted()
{
    // The fixed level lets the defaulted comparison treat any two completions as equal.
    m_events.push_back({Event::Kind::LevelCompleted, 0});
}

const std::vector<RecordingAnalytics::Event>& RecordingAnalytics::Events() const
{
    return m_events;
}

} // namespace platform
