#pragma once

#include <iosfwd>

namespace app {

struct Options;

/// Runs the game with `options` until it quits: opens the save, builds the engine and the scenes,
/// runs the window or the headless loop and saves on the way out. Returns the process exit code.
int RunGame(const Options& options, std::ostream& out, std::ostream& err);

} // namespace app
