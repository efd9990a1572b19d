#include "platform/services/FileAnalytics.h"

#include "platform/text/DateTimeText.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <utility>

namespace platform {

FileAnalytics::FileAnalytics(std::filesystem::path file, const Clock& clock) : m_file(std::move(file)), m_clock(clock)
{
    m_stream.open(m_file, std::ios::out | std::ios::app | std::ios::binary);
    // Analytics is never worth stopping the game for: the player plays on, the events are lost.
    if (!m_stream.is_open())
        std::cerr << "rollhouse: analytics: cannot open " << m_file.string() << " for appending ("
                  << std::strerror(errno) << "); level events will not be recorded\n";
}

bool FileAnalytics::IsInitialized() const
{
    return m_stream.is_open();
}

void FileAnalytics::LevelStarted(int level)
{
    if (!IsInitialized())
        return;
    nlohmann::ordered_json event;
    event["event"] = "level_started";
    event["level"] = level;
    event["time"] = FormatDateTime(m_clock.Now());
    WriteLine(event.dump());
}

void FileAnalytics::LevelCompleted()
{
    if (!IsInitialized())
        return;
    nlohmann::ordered_json event;
    event["event"] = "level_completed";
    event["time"] = FormatDateTime(m_clock.Now());
    WriteLine(event.dump());
}

void FileAnalytics::WriteLine(std::string_view line)
{
    // Flushed line by line so a crash or a killed process loses no event already sent.
    m_stream << line << '\n';
    m_stream.flush();
}

} // namespace platform
