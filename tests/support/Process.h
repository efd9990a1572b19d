#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace testing_support {

/// What a finished process printed and how it ended.
struct ProcessResult {
    int exitCode = -1; ///< the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

/// A child process started with its output captured to temporary files.
class Process {
public:
    /// Starts `argv[0]` with the arguments and the current environment plus `extraEnv` ("NAME=value").
    explicit Process(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Sends `signal` to the process.
    void Signal(int signal) const;
    /// Waits for the process to end, killing it after `timeoutSeconds`, and returns what it did.
    ProcessResult Wait(double timeoutSeconds = 120.0);

private:
    pid_t m_pid = -1;
    std::string m_outPath;
    std::string m_errPath;
    bool m_waited = false;
};

/// Runs the command to its end.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {});

} // namespace testing_support
