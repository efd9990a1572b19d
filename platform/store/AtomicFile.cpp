#include "platform/store/AtomicFile.h"
#include "platform/store/PersistentStorage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

std::string Describe(std::string_view what, const std::filesystem::path& path, int error, int& errorNumber)
{
    errorNumber = error;
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string& error)
{
    int errorNumber = 0;
    return WriteFileAtomically(path, content, error, errorNumber);
}

bool WriteFileAtomically(
    const std::filesystem::path& path, std::string_view content, std::string& error, int& errorNumber)
{
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid());

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe("cannot create the temporary file", temporary, errno, errorNumber);
        return false;
    }
    // Everything up to the rename happens on the temporary only, so any failure leaves the target alone.
    const char* step = nullptr;
    if (!WriteAll(fd, content))
        step = "cannot write";
    else if (SyncFileToStorage(fd) != 0)
        step = "cannot flush";
    if (step != nullptr) {
        error = Describe(step, temporary, errno, errorNumber);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    // A close error can be the first report of a failed delayed write.
    if (::close(fd) != 0) {
        error = Describe("cannot close", temporary, errno, errorNumber);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe("cannot rename the temporary file over", path, errno, errorNumber);
        ::unlink(temporary.c_str());
        return false;
    }

    // Without this the rename itself may not survive a power cut.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        error = Describe("replaced the file but cannot open its folder to flush it", folder, errno, errorNumber);
        return false;
    }
    // Some file systems cannot flush a folder at all; they report EINVAL and need no flush.
    if (SyncFileToStorage(folderFd) != 0 && errno != EINVAL) {
        error = Describe("replaced the file but cannot flush its folder", folder, errno, errorNumber);
        ::close(folderFd);
        return false;
    }
    ::close(folderFd);
    return true;
}

} // namespace platform
