#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/audio/MixerAudio.h"

namespace testing_support {

/// SDL's disk driver writing into a pipe that the test reads, to hear what the mixer really played. The pipe
/// holds one buffer of the mixer's: the mixer can run at most two buffers ahead of what the test has read,
/// so a test that reads up to each frame's moment before running it keeps what is heard in step with its
/// frames however slowly the machine runs.
class HeardDevice {
public:
    /// Seconds the mixer may run ahead of what was read.
    static constexpr double Latency = 2.0 * 1024 / platform::MixerAudio::Frequency;

    /// Makes the pipe at `pipe` and points SDL's disk driver at it; open the sound device after this.
    explicit HeardDevice(std::filesystem::path pipe);
    /// Points the driver away again, so that the devices later tests open do not find the pipe, long gone.
    ~HeardDevice();
    HeardDevice(const HeardDevice&) = delete;
    HeardDevice& operator=(const HeardDevice&) = delete;

    /// Call once the device is open: from then on reading waits for the mixer.
    void DeviceOpened();
    /// Reads what was mixed up to `seconds` from the start, or to the end when the device has closed.
    void HearUntil(double seconds);
    /// Runs `closeDevice` while the device's last writes are read away, and returns every sample heard, the
    /// two channels averaged, in [-1, 1].
    std::vector<float> Finish(const std::function<void()>& closeDevice);

private:
    bool ReadAll(void* into, size_t bytes);

    std::filesystem::path m_pipe;
    int m_fd = -1;
    std::vector<float> m_heard;
};

} // namespace testing_support
