#pragma once

#include <memory>
#include <string>

#include "platform/window/Window.h"
#include "support/XvfbDisplay.h"

namespace render_test {

/// A current OpenGL context for a test: a small window on a private Xvfb display, drawn in software.
/// Check Ready() first; when Xvfb is missing the test should skip with Problem().
class GlTestContext {
public:
    GlTestContext();
    ~GlTestContext();

    bool Ready() const { return m_window != nullptr; }
    bool Missing() const { return m_display->Missing(); }
    const std::string& Problem() const { return m_problem; }
    /// The window whose context is current; Ready() must be true.
    platform::Window& Window() { return *m_window; }

private:
    std::unique_ptr<testing_support::XvfbDisplay> m_display;
    std::unique_ptr<platform::Window> m_window;
    std::string m_problem;
};

} // namespace render_test

/// Skips the test when Xvfb is missing and fails it when a display or context cannot be made otherwise.
#define RENDER_TEST_NEED_GL(context)                                                                                   \
    do {                                                                                                               \
        if ((context).Missing())                                                                                       \
            GTEST_SKIP() << (context).Problem();                                                                       \
        ASSERT_TRUE((context).Ready()) << (context).Problem();                                                         \
    } while (false)
