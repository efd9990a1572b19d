#pragma once

#include <filesystem>

namespace testing_support {

/// A fresh, empty folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// The whole content of a file, or an empty text when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// Writes `content` to `path`, replacing it.
void WriteFile(const std::filesystem::path& path, const std::string& content);

} // namespace testing_support
