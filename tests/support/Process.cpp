/*
 * Runs a child program with its output and errors sent to two temporary files, which are read back
 * once it has ended. Files are used instead of pipes, so a child that prints a lot never blocks on
 * a reader. Wait polls for the end and collects the result, and the destructor clears up whether
 * or not it was called.
 */
#include "support/Process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/TempDir.h"

namespace testing_support {

namespace {
std::string MakeTempFile()
{
    std::string pattern = "/tmp/rollhouse-out-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        throw std::runtime_error("cannot make a temporary file");
    // Only the name is needed from here on; the child opens the file again for itself.
    close(fd);
    return pattern;
}
} // namespace

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv)
    : m_outPath(MakeTempFile()), m_errPath(MakeTempFile())
{
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        const int out = open(m_outPath.c_str(), O_WRONLY | O_TRUNC);
        const int err = open(m_errPath.c_str(), O_WRONLY | O_TRUNC);
        const int in = open("/dev/null", O_RDONLY);
        dup2(out, 1);
        dup2(err, 2);
        dup2(in, 0);
        for (const std::string& setting : extraEnv)
            putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        // execv takes a list that ends in null. It does not search PATH, so the first argument
        // must be a path to the program.
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent, which would otherwise run or print twice.
        _exit(127);
    }
}

Process::~Process()
{
    // A child nobody waited for is killed and reaped, so no process outlives the test.
    if (!m_waited && m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    unlink(m_outPath.c_str());
    unlink(m_errPath.c_str());
}

void Process::Signal(int signal) const { kill(m_pid, signal); }

ProcessResult Process::Wait(double timeoutSeconds)
{
    ProcessResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int status = 0;
    while (waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_waited = true;
    // A child ended by SIGKILL, signal 9, gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadFile(m_outPath);
    result.err = ReadFile(m_errPath);
    return result;
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv)
{
    Process process(argv, extraEnv);
    return process.Wait();
}

} // namespace testing_support
