#include "platform/store/SaveWriter.h"

#include <utility>

namespace platform {

// The page has no threads: each save is written as it is handed over, and the browser's storage is
// filled in the background by the page itself.
SaveWriter::SaveWriter(Write write) : m_write(std::move(write)) {}

SaveWriter::~SaveWriter() = default;

void SaveWriter::Submit(std::string content, KeySet keys)
{
    Save save{std::move(content), std::move(keys)};
    std::string lines;
    const bool written = m_write(save.content, lines);
    std::lock_guard lock(m_lock);
    Written(save, written, std::move(lines));
}

} // namespace platform
