#pragma once

#include <atomic>

namespace platform {
class Engine;
}

namespace app {

/// Makes SIGINT and SIGTERM ask the running loop to quit (saving as on a focus loss) instead of
/// ending the process at once. Returns the flag they set.
const std::atomic<bool>& InstallQuitSignals();

/// Tells the active scene that the app lost focus, as every way of quitting does, so the profile is
/// saved. A scene loaded in the very last frame gets one empty frame first, so that its start-up has
/// run and its focus loss may save.
void QuitAsFocusLoss(platform::Engine& engine);

} // namespace app
