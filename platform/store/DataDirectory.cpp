#include "platform/store/DataDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

std::filesystem::path HomeDirectory()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    // A service or a bare container may start the game without HOME.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return ".";
}

} // namespace

std::filesystem::path DefaultDataDirectory()
{
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr) {
        const std::filesystem::path base = dataHome;
        if (base.is_absolute())
            return base / "rollhouse";
    }
    return HomeDirectory() / ".local" / "share" / "rollhouse";
}

std::filesystem::path ProgramDirectory()
{
    std::error_code code;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", code);
    return code ? std::filesystem::path() : program.parent_path();
}

bool EnsureDirectory(const std::filesystem::path& directory, std::string& error)
{
    if (directory.empty()) {
        error = "no data folder was given";
        return false;
    }
    std::error_code code;
    std::filesystem::create_directories(directory, code);
    // create_directories also fails on a path that exists as a file; tell that case apart.
    std::error_code statusCode;
    const std::filesystem::file_status status = std::filesystem::status(directory, statusCode);
    if (std::filesystem::is_directory(status))
        return true;
    if (std::filesystem::exists(status))
        error = "the data folder " + directory.string() + " exists but is not a folder";
    else
        error = "cannot create the data folder " + directory.string() + ": " + code.message();
    return false;
}

} // namespace platform
