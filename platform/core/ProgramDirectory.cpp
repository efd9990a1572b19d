#include "platform/core/ProgramDirectory.h"

#include <system_error>

namespace platform {

std::filesystem::path ProgramDirectory()
{
    // Linux names the running program's file here, whatever folder it was started from.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

} // namespace platform
