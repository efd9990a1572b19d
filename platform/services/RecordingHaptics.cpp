/*
 * Appends each requested pulse to one vector, so different kinds keep their relative order and
 * repeats stay separate entries.
 */
#include "platform/services/RecordingHaptics.h"

namespace platform {

void RecordingHaptics::Medium()
{
    m_pulses.push_back(Pulse::Medium);
}

void RecordingHaptics::Success()
{
    m_pulses.push_back(Pulse::Success);
}

void RecordingHaptics::Selection()
{
    m_pulses.push_back(Pulse::Selection);
}

const std::vector<RecordingHaptics::Pulse>& RecordingHaptics::Pulses() const
{
    return m_pulses;
}

} // namespace platform
