#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzzing {

/// A folder of this fuzzing process, emptied before each input so that whatever a reader moved aside or
/// left behind cannot pile up across millions of runs.
inline const std::filesystem::path& ScratchFolder()
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path path
            = std::filesystem::temp_directory_path() / ("rollhouse-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

/// Empties the scratch folder and writes the input to `name` inside it; returns the file's path.
inline std::filesystem::path WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path& folder = ScratchFolder();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

} // namespace fuzzing
