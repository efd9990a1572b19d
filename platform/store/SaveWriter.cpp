#include "platform/store/SaveWriter.h"

#include <utility>

namespace platform {

void SaveWriter::Wait()
{
    std::unique_lock lock(m_lock);
    m_idle.wait(lock, [this] { return !m_writing && (!m_waiting || m_holding); });
}

SaveWriter::Outcome SaveWriter::TakeOutcome()
{
    if (!m_hasOutcome.load())
        return {};
    std::lock_guard lock(m_lock);
    m_hasOutcome = false;
    return std::exchange(m_outcome, {});
}

// With the lock held where there is a thread.
void SaveWriter::Written(const Save& save, bool written, std::string lines)
{
    m_outcome.lines += lines;
    if (!written) {
        m_outcome.failed = true;
        m_outcome.unsaved.insert(save.keys.begin(), save.keys.end());
        // The writer stops until the store hands it more: the save waiting behind it is held, so its keys are not on
        // the disk either.
        if (m_waiting)
            m_outcome.unsaved.insert(m_waiting->keys.begin(), m_waiting->keys.end());
        m_holding = true;
    }
    if (!m_outcome.lines.empty() || m_outcome.failed)
        m_hasOutcome = true;
}

} // namespace platform
