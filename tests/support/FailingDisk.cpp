/*
 * Puts a link or a folder at the one path, fixed by folder and process id, where a save writes its
 * temporary file.
 */
#include "support/FailingDisk.h"

#include <string>
#include <unistd.h>

namespace testing_support {

FailingDisk::FailingDisk(std::filesystem::path folder)
    : m_temporary(std::move(folder) / ("settings.json.tmp-" + std::to_string(::getpid())))
{
}

void FailingDisk::FillOnce() const
{
    // Creating a link over one still standing would throw.
    Mend();
    std::filesystem::create_symlink("/dev/full", m_temporary);
}

void FailingDisk::Block() const
{
    Mend();
    std::filesystem::create_directory(m_temporary);
}

void FailingDisk::Mend() const
{
    std::filesystem::remove(m_temporary);
}

} // namespace testing_support
