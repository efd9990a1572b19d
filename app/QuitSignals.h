#pragma once

#include <atomic>

namespace app {

/// Makes SIGINT and SIGTERM ask the running loop to quit (saving as on a focus loss) instead of
/// ending the process at once. Returns the flag they set.
const std::atomic<bool>& InstallQuitSignals();

} // namespace app
