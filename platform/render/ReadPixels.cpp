/*
 * Copies the bound framebuffer into an RGBA bitmap and saves such bitmaps as PNG files. ReadPixels
 * fetches the pixels from GL and flips their rows in place. WritePng checks the buffer's size,
 * encodes it into a string and hands that to WriteFileAtomically.
 */
#include "platform/render/ReadPixels.h"

#include <algorithm>
#include <cstring>

#include "platform/render/gl/Gl.h"
#include "platform/store/AtomicFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace platform {

Bitmap ReadPixels(glm::ivec2 size)
{
    Bitmap bitmap;
    if (size.x <= 0 || size.y <= 0)
        return bitmap;
    bitmap.Width = size.x;
    bitmap.Height = size.y;
    const auto row = static_cast<std::size_t>(size.x) * 4;
    bitmap.Pixels.resize(row * static_cast<std::size_t>(size.y));
    // Rows must arrive without padding, since the buffer has room for exactly four bytes a pixel.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    // GL reads from the bottom row up; bitmaps start at the top.
    std::vector<std::uint8_t> swap(row);
    // Rows swap in pairs from the outside in: of 5 rows, 0 and 4 change places, then 1 and 3, and
    // row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* top = bitmap.Pixels.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = bitmap.Pixels.data() + static_cast<std::size_t>(size.y - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return bitmap;
}

bool WritePng(const std::filesystem::path& path, const Bitmap& bitmap, std::string& error)
{
    const std::vector<std::uint8_t>& pixels = bitmap.Ready();
    // The encoder reads Width * Height * 4 bytes through a bare pointer, so a buffer of another
    // size is refused first.
    if (bitmap.Width <= 0 || bitmap.Height <= 0
        || pixels.size() != static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height) * 4) {
        error = "cannot write " + path.string() + ": the picture of " + std::to_string(bitmap.Width) + " x "
            + std::to_string(bitmap.Height) + " pixels has " + std::to_string(pixels.size()) + " bytes.";
        return false;
    }
    // Encoded in memory first and then written atomically, so a failure never leaves half a picture behind.
    std::string png;
    // Captures nothing, so it converts to the plain function pointer stb takes; the string comes
    // in through `context`.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, bitmap.Width, bitmap.Height, 4, pixels.data(), bitmap.Width * 4)) {
        error = "cannot write " + path.string() + ": the picture could not be encoded as PNG.";
        return false;
    }
    return WriteFileAtomically(path, png, error);
}

} // namespace platform
