#include "platform/store/SaveWriter.h"

#include <utility>

namespace platform {

// The page has no threads: a save asked for now is written as it is handed over, and the browser's storage is
// filled in the background by the page itself.
SaveWriter::SaveWriter(Write write) : m_write(std::move(write)) {}

SaveWriter::~SaveWriter()
{
    Flush();
}

void SaveWriter::Flush()
{
    if (!m_waiting)
        return;
    Save save = std::move(*m_waiting);
    m_waiting.reset();
    std::string lines;
    const bool written = m_write(save.content, lines);
    std::lock_guard lock(m_lock);
    Written(save, written, std::move(lines));
    m_holding = false;
}

void SaveWriter::Submit(std::string content, KeySet keys, When when)
{
    if (m_waiting)
        keys.merge(m_waiting->keys);
    m_waiting = Save{std::move(content), std::move(keys)};
    m_holding = when == When::Later;
    if (!m_holding)
        Flush();
}

} // namespace platform
