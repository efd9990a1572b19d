/*
 * Leads SDL's sound into a named pipe and gathers it as mono samples. The object must exist before
 * the device opens, DeviceOpened follows that, HearUntil then reads on in step with the test, and
 * Finish takes the rest. The size of m_heard also tells how far reading has got.
 */
#include "support/HeardDevice.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

HeardDevice::HeardDevice(std::filesystem::path pipe) : m_pipe(std::move(pipe))
{
    if (mkfifo(m_pipe.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo " + m_pipe.string());
    // Opened without waiting for a writer, which comes only with the device.
    m_fd = open(m_pipe.c_str(), O_RDONLY | O_NONBLOCK);
    // 4096 bytes hold 1024 frames of two 16-bit channels.
    fcntl(m_fd, F_SETPIPE_SZ, 4096);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", m_pipe.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1); // the pipe sets the pace, not the clock
}

HeardDevice::~HeardDevice()
{
    if (m_fd >= 0)
        close(m_fd);
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
        unsetenv(name);
}

void HeardDevice::DeviceOpened()
{
    // While non-blocking, a read of an empty pipe fails, which would end HearUntil early.
    fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
}

void HeardDevice::HearUntil(double seconds)
{
    std::int16_t frame[2];
    while (static_cast<double>(m_heard.size()) < seconds * platform::MixerAudio::Frequency) {
        if (!ReadAll(frame, sizeof frame))
            return;
        // Averages and scales in one step: 16384 and 16384 give 0.5.
        m_heard.push_back((frame[0] + frame[1]) / 65536.0f);
    }
}

std::vector<float> HeardDevice::Finish(const std::function<void()>& closeDevice)
{
    // A write stuck on a full pipe could hold up closeDevice, so a thread reads on until the pipe
    // ends.
    std::thread drain([this] { HearUntil(1e9); });
    closeDevice();
    drain.join();
    close(m_fd);
    m_fd = -1;
    return std::move(m_heard);
}

bool HeardDevice::ReadAll(void* into, size_t bytes)
{
    auto* at = static_cast<char*>(into);
    while (bytes > 0) {
        const ssize_t got = read(m_fd, at, bytes);
        if (got <= 0)
            return false;
        at += got;
        bytes -= static_cast<size_t>(got);
    }
    return true;
}

} // namespace testing_support
