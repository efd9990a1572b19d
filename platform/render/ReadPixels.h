#pragma once

#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/Picture.h"

namespace platform {

/// The pixels of the bound framebuffer from its bottom left over `size`, as a bitmap with rows from the top.
/// For the window, call it after drawing and before presenting, while the frame is still in the back buffer.
Bitmap ReadPixels(glm::ivec2 size);

/// Writes `bitmap` as a PNG file at `path`; false with `error` set to one sentence naming the file when
/// the bitmap is malformed or the file cannot be written.
[[nodiscard]] bool WritePng(const std::filesystem::path& path, const Bitmap& bitmap, std::string& error);

} // namespace platform
