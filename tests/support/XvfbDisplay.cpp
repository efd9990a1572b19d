/*
 * Starts a virtual X server for the tests of one process and points DISPLAY at it. The constructor
 * finds the program, then tries display numbers in turn until TryStart sees a server's socket
 * appear. A set process id is what marks success: Ready reads it, the search loop stops on it and
 * the destructor uses it to stop the server and put DISPLAY back.
 */
#include "support/XvfbDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

std::optional<std::string> FindXvfb()
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // The bound is inclusive so that an empty last entry is looked at too. In "/usr/bin:/bin" the
    // second pass ends at 13, the length, and the next start of 14 ends the loop.
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / "Xvfb";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        start = end + 1;
    }
    return std::nullopt;
}

std::filesystem::path SocketOf(int number)
{
    return "/tmp/.X11-unix/X" + std::to_string(number);
}

// A socket or lock file left by a dead server counts as well; the number is then passed over.
bool InUse(int number)
{
    std::error_code ignored;
    return std::filesystem::exists(SocketOf(number), ignored)
        || std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock", ignored);
}

} // namespace

XvfbDisplay::XvfbDisplay()
{
    if (!FindXvfb()) {
        m_missing = true;
        m_problem = "Xvfb is not installed here (CI has it), so nothing can be drawn";
        return;
    }
    // Saved before TryStart overwrites it, for the destructor to restore.
    if (const char* display = std::getenv("DISPLAY"))
        m_previousDisplay = display;
    // Test processes run side by side; each starts its search somewhere else and moves on when a
    // neighbour took the number first.
    const int first = 100 + static_cast<int>(getpid() % 400);
    // Process 1234 starts at 134 and tries up to 193.
    for (int attempt = 0; attempt < 60 && !Ready(); ++attempt) {
        const int number = first + attempt;
        if (!InUse(number))
            TryStart(number);
    }
    // A reason already given by TryStart is kept, as it says more than this one.
    if (!Ready() && m_problem.empty())
        m_problem = "no free X display number for Xvfb";
}

bool XvfbDisplay::TryStart(int number)
{
    const std::string xvfb = *FindXvfb();
    const std::string display = ":" + std::to_string(number);
    std::vector<std::string> args{xvfb, display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Xvfb's chatter would bury the test's own output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        m_problem = "cannot start " + xvfb;
        return false;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // waitpid has reaped the child here, so nothing is left to kill, and the constructor moves
        // on to the next number.
        if (waitpid(pid, &status, WNOHANG) == pid)
            return false; // it ended at once: most likely another test took the number a moment earlier
        std::error_code ignored;
        if (std::filesystem::exists(SocketOf(number), ignored)) {
            // Set only once the socket exists, since clients could not connect before that.
            m_pid = pid;
            m_number = number;
            setenv("DISPLAY", display.c_str(), 1);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A server that never opened its socket is killed and reaped before another number is tried.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    m_problem = "Xvfb " + display + " did not open its socket within 15 seconds";
    return false;
}

XvfbDisplay::~XvfbDisplay()
{
    // Without a server of its own, this object never changed DISPLAY.
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
    // A variable that was unset before must be unset again; an empty value would not be the same.
    if (m_previousDisplay)
        setenv("DISPLAY", m_previousDisplay->c_str(), 1);
    else
        unsetenv("DISPLAY");
}

} // namespace testing_support
