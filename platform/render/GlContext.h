#pragma once

namespace platform {

/// True when an OpenGL context is current on this thread (the window's, once it is open), so that
/// drawing off screen can work; false in headless runs and before the window opens.
bool HasCurrentGlContext();

} // namespace platform
