#pragma once

#include <filesystem>

namespace platform {

/// The folder that holds the running program's file, or an empty path where the system does not tell.
std::filesystem::path ProgramDirectory();

} // namespace platform
