#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace platform {

/// Opens the sound device away from the frames: on the desktop on a thread of its own, since finding a
/// device can take a tenth of a second (more where there is none), which would stop the picture that
/// long; in the browser at once, where the page has no threads and the opening is quick.
class DeviceOpener {
public:
    /// Opens the device; false with `error` set to one sentence when it cannot.
    using Open = std::function<bool(std::string& error)>;
    struct Outcome {
        bool Opened = false;
        std::string Error;
    };

    DeviceOpener() = default;
    /// Waits for an opening still under way.
    ~DeviceOpener();
    DeviceOpener(const DeviceOpener&) = delete;
    DeviceOpener& operator=(const DeviceOpener&) = delete;

    /// Starts `open`; call it once.
    void Start(Open open);
    /// How the opening went, once it has finished, given out once; nothing before or when none was
    /// started. With `wait` it waits for the opening to finish.
    std::optional<Outcome> Take(bool wait = false);

private:
    std::thread m_thread;
    std::atomic<bool> m_finished{false};
    bool m_pending = false; // an outcome not given out yet
    Outcome m_outcome;
};

} // namespace platform
