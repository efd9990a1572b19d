#pragma once

#include <filesystem>

namespace testing_support {

/// Makes the saves of a store in `folder` fail on demand, as root too (who may write anywhere): both faults sit where
/// a save made by this process puts its temporary file.
class FailingDisk {
public:
    explicit FailingDisk(std::filesystem::path folder);

    /// The next save finds no space left (ENOSPC): its temporary file leads to /dev/full. The failed save removes the
    /// link, so one save fails.
    void FillOnce() const;
    /// Every save fails until Mend: a folder stands where the temporary file goes, which no one can open for writing.
    void Block() const;
    /// Saves work again.
    void Mend() const;

private:
    std::filesystem::path m_temporary;
};

} // namespace testing_support
