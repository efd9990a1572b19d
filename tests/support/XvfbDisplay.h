#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace testing_support {

/// A virtual X display for tests that draw: starts `Xvfb :N` on a free display number, waits for its socket,
/// points DISPLAY at it, and stops it at the end. CI has Xvfb; a machine without it gets a reason to skip.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    /// True once the display accepts clients and DISPLAY names it.
    bool Ready() const { return m_pid > 0; }
    /// Why the display is not there, for GTEST_SKIP or a failure message.
    const std::string& Problem() const { return m_problem; }
    /// True when Xvfb is not installed, the one case where a test may skip.
    bool Missing() const { return m_missing; }

private:
    bool TryStart(int number);

    pid_t m_pid = -1;
    int m_number = -1;
    std::optional<std::string> m_previousDisplay;
    std::string m_problem;
    bool m_missing = false;
};

} // namespace testing_support

/// Skips the test when Xvfb is missing and fails it when the display cannot be started otherwise.
#define XVFB_TEST_NEED_DISPLAY(display)                                                                                \
    do {                                                                                                               \
        if ((display).Missing())                                                                                       \
            GTEST_SKIP() << (display).Problem();                                                                       \
        ASSERT_TRUE((display).Ready()) << (display).Problem();                                                         \
    } while (false)
