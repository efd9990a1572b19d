#include "platform/store/SaveWriter.h"

#include <utility>

namespace platform {

SaveWriter::SaveWriter(Write write) : m_write(std::move(write))
{
    m_thread = std::thread([this] { WriteSaves(); });
}

SaveWriter::~SaveWriter()
{
    {
        std::lock_guard lock(m_lock);
        m_ending = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SaveWriter::Submit(std::string content, KeySet keys, When when)
{
    {
        std::lock_guard lock(m_lock);
        // The older save is not written at all: should the newer one fail, its keys are unsaved too.
        if (m_waiting)
            keys.merge(m_waiting->keys);
        m_waiting = Save{std::move(content), std::move(keys)};
        m_holding = when == When::Later;
    }
    m_wake.notify_one();
    m_idle.notify_all(); // a held save is as good as none for Wait
}

void SaveWriter::Flush()
{
    std::unique_lock lock(m_lock);
    m_holding = false;
    m_wake.notify_one();
    m_idle.wait(lock, [this] { return !m_writing && (!m_waiting || m_holding); });
}

void SaveWriter::WriteSaves()
{
    std::unique_lock lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return (m_waiting && !m_holding) || m_ending; });
        if (!m_waiting)
            return; // ending, with every save written
        Save save = std::move(*m_waiting);
        m_waiting.reset();
        m_writing = true;
        lock.unlock();
        std::string lines;
        const bool written = m_write(save.content, lines);
        lock.lock();
        m_writing = false;
        Written(save, written, std::move(lines));
        if (!m_waiting || m_holding)
            m_idle.notify_all();
    }
}

} // namespace platform
