#include "platform/store/StoreFiles.h"

#include "platform/store/AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

FileRead ReadWholeFile(const fs::path& path)
{
    FileRead result;
    // Without O_NONBLOCK a pipe put where the file belongs would hold the start until something wrote to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        result.notRegular = true;
        ::close(fd);
        return result;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            result.error = errno;
            ::close(fd);
            return result;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    result.bytes = std::move(bytes);
    return result;
}

bool IsAbsent(const FileRead& read)
{
    return !read.bytes && (read.error == ENOENT || read.error == ENOTDIR);
}

// Each damaged copy may hold progress someone wants back, so none is ever replaced.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& error)
{
    const std::string base = file.string() + ".damaged-" + TimeStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS) {
            error = std::strerror(errno);
            return false;
        }
#endif
        // This file system has no rename that refuses to replace; look before renaming instead.
        struct stat existing {};
        if (::lstat(aside.c_str(), &existing) == 0)
            continue;
        if (::rename(file.c_str(), aside.c_str()) == 0)
            return true;
        error = std::strerror(errno);
        return false;
    }
    error = "too many damaged copies already";
    return false;
}

std::string KeepAside(const fs::path& file)
{
    fs::path aside;
    std::string error;
    if (MoveAside(file, aside, error))
        return "kept it as " + aside.string();
    return "could not keep it aside (" + error + ")";
}

bool RotateIntoBackup(
    const fs::path& file, const fs::path& backup, std::string_view previous, std::string& error, int& errorNumber)
{
    fs::path temporary = backup;
    temporary += ".tmp-" + std::to_string(::getpid());
    ::unlink(temporary.c_str()); // a leftover of a crashed save would block the link
    if (::link(file.c_str(), temporary.c_str()) == 0) {
        if (::rename(temporary.c_str(), backup.c_str()) == 0) {
            // When the backup already is this file (the save after it failed), the rename does nothing
            // and leaves the second name behind.
            ::unlink(temporary.c_str());
            return true;
        }
        errorNumber = errno;
        error = "cannot rename " + temporary.string() + " over " + backup.string() + ": " + std::strerror(errorNumber);
        ::unlink(temporary.c_str());
        return false;
    }
    // Some file systems have no hard links; a copy of the bytes read does the same job.
    return WriteFileAtomically(backup, previous, error, errorNumber);
}

void RemoveLeftoverTemporaries(const fs::path& file, const fs::path& backup)
{
    std::error_code fault;
    fs::directory_iterator entries(file.parent_path(), fault);
    if (fault)
        return;
    const std::string prefixes[] = {file.filename().string() + ".tmp-", backup.filename().string() + ".tmp-"};
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        for (const std::string& prefix : prefixes) {
            if (!name.starts_with(prefix))
                continue;
            const std::string digits = name.substr(prefix.size());
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
                continue;
            const pid_t writer = static_cast<pid_t>(std::stol(digits));
            if (writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH))
                ::unlink(entry.path().c_str());
        }
    }
}

} // namespace platform
