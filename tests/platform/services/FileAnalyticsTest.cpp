/*
 * These tests send level events to an analytics sink that writes to a file, and compare the file's
 * whole text after each event. The fixture makes a folder for each test and owns the clock. The
 * sink takes a path and that clock, so every expected time stamp is known exactly. One test
 * appends to a file that already has a line, the other gives a path that cannot be opened.
 */
#include "platform/services/FileAnalytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

class FileAnalyticsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps runs at the same time from sharing a folder.
        m_folder = fs::temp_directory_path() / ("rollhouse-analytics-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path File() const { return m_folder / "analytics.jsonl"; }

    std::string ReadFile() const
    {
        std::ifstream in(File(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ManualClock m_clock{LocalDateTime::FromCivil(2024, 6, 24, 15, 5, 9)};
    fs::path m_folder;
};

TEST_F(FileAnalyticsTest, AppendsOneStampedJsonLinePerEvent)
{
    {
        // The inner scope closes this stream, so the line is on disk before the sink opens the
        // file.
        std::ofstream earlier(File());
        earlier << "{\"event\":\"level_completed\",\"time\":\"6/23/2024 8:00:00 AM\"}\n";
    }
    FileAnalytics analytics(File(), m_clock);
    ASSERT_TRUE(analytics.IsInitialized());

    analytics.LevelStarted(1);
    // Each line is on disk at once, not when the sink closes.
    EXPECT_EQ(ReadFile(),
        "{\"event\":\"level_completed\",\"time\":\"6/23/2024 8:00:00 AM\"}\n"
        "{\"event\":\"level_started\",\"level\":1,\"time\":\"6/24/2024 3:05:09 PM\"}\n");

    // Nine hours after 3:05:09 PM is past midnight: the date must move to 6/25 and hour 0 must
    // print as 12 AM.
    m_clock.Advance(9 * 3600.0);
    analytics.LevelCompleted();
    EXPECT_EQ(ReadFile(),
        "{\"event\":\"level_completed\",\"time\":\"6/23/2024 8:00:00 AM\"}\n"
        "{\"event\":\"level_started\",\"level\":1,\"time\":\"6/24/2024 3:05:09 PM\"}\n"
        "{\"event\":\"level_completed\",\"time\":\"6/25/2024 12:05:09 AM\"}\n");
}

TEST_F(FileAnalyticsTest, AFileThatCannotOpenLeavesItUninitialisedWithOneLine)
{
    const fs::path missing = m_folder / "no-such-folder" / "analytics.jsonl";
    testing::internal::CaptureStderr();
    FileAnalytics analytics(missing, m_clock);
    analytics.LevelStarted(1);
    analytics.LevelCompleted();
    const std::string message = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(analytics.IsInitialized());
    EXPECT_FALSE(fs::exists(missing.parent_path()));
    EXPECT_NE(message.find(missing.string()), std::string::npos) << message;
    // The first newline is also the last character, so the failed open and the two events after it
    // gave one line together.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
}

} // namespace
} // namespace platform
