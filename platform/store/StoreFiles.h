#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What reading a whole file came to: its bytes, or the errno that stopped the read.
struct FileRead {
    std::optional<std::string> bytes;
    int error = 0;
    bool notRegular = false; ///< a folder, a pipe or a device where the file belongs
};

/// Reads the whole file at `path` without waiting on a pipe or a device put where the file belongs.
FileRead ReadWholeFile(const std::filesystem::path& path);

/// Whether the read found no file: a missing file, or a data folder that is itself missing, is a first start rather
/// than damage.
bool IsAbsent(const FileRead& read);

/// Moves a damaged `file` to `<name>.damaged-<local time>[-N]`, setting `aside` to where it went; the rename never
/// replaces an earlier damaged copy. Returns false with the system's error in `error` when it could not.
[[nodiscard]] bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& error);

/// Moves a damaged `file` aside and says where it went, or why it could not, as the end of a sentence.
std::string KeepAside(const std::filesystem::path& file);

/// Makes `file` the new `backup` while `file` stays in place (a second name, then a rename over the old backup; a
/// copy of `previous`, the bytes read from `file`, where the file system has no hard links). False with one sentence
/// in `error` and the errno in `errorNumber` on failure.
[[nodiscard]] bool RotateIntoBackup(const std::filesystem::path& file, const std::filesystem::path& backup,
    std::string_view previous, std::string& error, int& errorNumber);

/// Removes the temporary files `<name>.tmp-<pid>` of `file` and of `backup` that saves cut short by a kill or a power
/// cut left behind, those of processes that are gone; a live one may be another copy of the game in its save.
void RemoveLeftoverTemporaries(const std::filesystem::path& file, const std::filesystem::path& backup);

} // namespace platform
