#pragma once

#include "platform/services/Analytics.h"
#include "platform/time/Clock.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace platform {

/// The shipped analytics sink: one JSON line per event, appended to a file in the data directory.
class FileAnalytics final : public Analytics {
public:
    /// Opens `file` for appending (its folder must exist), or says why not in one line on stderr and stays
    /// uninitialised; `clock` stamps the events and must outlive this object.
    FileAnalytics(std::filesystem::path file, const Clock& clock);

    /// True when the file is open for appending.
    bool IsInitialized() const override;
    /// Appends {"event":"level_started","level":level,"time":...}; does nothing while uninitialised.
    void LevelStarted(int level) override;
    /// Appends {"event":"level_completed","time":...}; does nothing while uninitialised.
    void LevelCompleted() override;

private:
    void WriteLine(std::string_view line);

    std::filesystem::path m_file;
    const Clock& m_clock;
    std::ofstream m_stream;
};

} // namespace platform
