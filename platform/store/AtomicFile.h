#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Replaces the file at `path` with `content` so that a crash at any moment leaves either the old file or the new one,
/// never a torn one: temporary file in the same folder, write, fsync, rename over the target, fsync of the folder.
/// Returns false and sets `error` to one sentence on failure; the old file is then untouched and the temporary removed.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string& error);
/// The same, also setting `errorNumber` on failure to the errno of the step that failed (ENOSPC for a full disk).
[[nodiscard]] bool WriteFileAtomically(
    const std::filesystem::path& path, std::string_view content, std::string& error, int& errorNumber);

} // namespace platform
