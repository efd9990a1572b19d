/*
 * Runs the opening on a worker thread and hands its outcome over through an atomic flag.
 */
#include "platform/audio/DeviceOpener.h"

namespace platform {

DeviceOpener::~DeviceOpener()
{
    if (m_thread.joinable())
        m_thread.join();
}

void DeviceOpener::Start(Open open)
{
    m_pending = true;
    m_thread = std::thread([this, open = std::move(open)] {
        m_outcome.Opened = open(m_outcome.Error);
        m_finished.store(true, std::memory_order_release);
    });
}

std::optional<DeviceOpener::Outcome> DeviceOpener::Take(bool wait)
{
    if (!m_pending || (!wait && !m_finished.load(std::memory_order_acquire)))
        return std::nullopt;
    // The join comes before m_outcome is read, so the worker has finished writing it.
    m_thread.join();
    m_pending = false;
    return std::move(m_outcome);
}

} // namespace platform
