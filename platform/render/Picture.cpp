/*
 * Bitmaps whose pixels come from a function that runs late. Painted stores the function and lists
 * the bitmap as unpainted; workers may take that list and paint ahead, while Ready unpacks or
 * paints whatever is still absent. Each bitmap's own lock guards its pixels, packed copy and flag.
 */
#include "platform/render/Picture.h"

#include <mutex>
#include <utility>

#include "platform/render/BitmapPainting.h"
#include "platform/render/PixelRuns.h"

namespace platform {

struct BitmapPainter {
    std::function<std::vector<std::uint8_t>()> Paint;
    std::mutex Lock;
    // Stays true after Release, so painting ahead does not bring back pixels that were let go.
    bool EverPainted = false;
    // Painted ahead and packed, until first Ready; empty otherwise.
    PixelRuns Packed;
};

namespace {

std::mutex unpaintedLock;

std::vector<std::weak_ptr<const Bitmap>>& Unpainted()
{
    // Built on first call, so bitmaps made during static initialisation can already join it.
    static std::vector<std::weak_ptr<const Bitmap>> unpainted;
    return unpainted;
}

} // namespace

std::shared_ptr<const Bitmap> Bitmap::Painted(int width, int height, std::function<std::vector<std::uint8_t>()> paint)
{
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->Width = width;
    bitmap->Height = height;
    bitmap->Painter = std::make_shared<BitmapPainter>();
    bitmap->Painter->Paint = std::move(paint);
    const std::lock_guard lock(unpaintedLock);
    Unpainted().push_back(bitmap);
    return bitmap;
}

const std::vector<std::uint8_t>& Bitmap::Ready() const
{
    if (!Painter)
        return Pixels;
    // Held while painting, so a second caller waits and finds the pixels instead of painting them
    // twice.
    const std::lock_guard lock(Painter->Lock);
    if (Pixels.empty() && !Painter->Packed.Bytes.empty()) {
        Pixels = Painter->Packed.Unpack();
        Painter->Packed = {};
    } else if (Pixels.empty()) {
        Pixels = Painter->Paint();
        Painter->EverPainted = true;
    }
    return Pixels;
}

void Bitmap::Release() const
{
    if (!Painter)
        return;
    const std::lock_guard lock(Painter->Lock);
    // Swapping frees the memory, which clear() would keep as capacity.
    std::vector<std::uint8_t>().swap(Pixels);
}

bool Bitmap::IsWhole(const std::vector<std::uint8_t>& pixels) const
{
    return Width > 0 && Height > 0 && (Channels == 4 || Channels == 1)
        && pixels.size() == static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) * Channels;
}

namespace painting {

std::vector<std::weak_ptr<const Bitmap>> TakeUnpainted()
{
    const std::lock_guard lock(unpaintedLock);
    // Leaves the list empty, so each entry goes to one taker.
    return std::exchange(Unpainted(), {});
}

void PaintIfNever(const Bitmap& bitmap)
{
    if (!bitmap.Painter)
        return;
    const std::lock_guard lock(bitmap.Painter->Lock);
    if (bitmap.Painter->EverPainted)
        return;
    // A picture painted ahead may wait many frames to be shown (a pressed look, a menu not yet open):
    // it waits packed when that is less than half its size.
    std::vector<std::uint8_t> pixels = bitmap.Painter->Paint();
    bitmap.Painter->EverPainted = true;
    PixelRuns packed = bitmap.IsWhole(pixels) ? PixelRuns::Pack(pixels, bitmap.Channels) : PixelRuns{};
    // For 100 x 100 RGBA, 40,000 bytes, packed must stay below 20,000: at 6 bytes a run, at most
    // 3,333 runs.
    if (!packed.Bytes.empty() && packed.Bytes.size() < pixels.size() / 2) {
        packed.Bytes.shrink_to_fit();
        bitmap.Painter->Packed = std::move(packed);
    } else {
        bitmap.Pixels = std::move(pixels);
    }
}

} // namespace painting

} // namespace platform
