#include "platform/render/GlTestContext.h"

#include <cstdlib>

namespace render_test {

GlTestContext::GlTestContext()
{
    // The same software rasteriser everywhere, so pictures do not depend on the machine's GPU.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    m_display = std::make_unique<testing_support::XvfbDisplay>();
    if (!m_display->Ready()) {
        m_problem = m_display->Problem();
        return;
    }
    m_window = platform::Window::Open("render test", {64, 64}, m_problem);
}

// The window goes before its display.
GlTestContext::~GlTestContext()
{
    m_window.reset();
    m_display.reset();
}

} // namespace render_test
