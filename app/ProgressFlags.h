#pragma once

#include <iosfwd>

namespace app {

struct Options;

/// Does the job of --export-progress or --import-progress on the save in the data folder, without starting the
/// game. Returns the exit code: 0, or 2 after one line on `err` naming the file and the fault, with nothing changed.
int TransferProgress(const Options& options, std::ostream& out, std::ostream& err);

} // namespace app
