#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The folder where the game keeps its save and its analytics file: $XDG_DATA_HOME/rollhouse when XDG_DATA_HOME is set
/// and absolute, else $HOME/.local/share/rollhouse.
std::filesystem::path DefaultDataDirectory();

/// The folder the running program was started from, or empty when the system does not tell.
std::filesystem::path ProgramDirectory();

/// Creates `directory` and its parents when missing. Returns false with a one-sentence `error` when it cannot be
/// created or is not a folder.
[[nodiscard]] bool EnsureDirectory(const std::filesystem::path& directory, std::string& error);

} // namespace platform
