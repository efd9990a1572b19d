/*
 * Runs the opening inside Start on the caller's thread, so Take never waits and ignores its
 * argument.
 */
#include "platform/audio/DeviceOpener.h"

namespace platform {

DeviceOpener::~DeviceOpener() = default;

void DeviceOpener::Start(Open open)
{
    m_outcome.Opened = open(m_outcome.Error);
    m_pending = true;
}

std::optional<DeviceOpener::Outcome> DeviceOpener::Take(bool)
{
    if (!m_pending)
        return std::nullopt;
    m_pending = false;
    return std::move(m_outcome);
}

} // namespace platform
