#include "platform/render/Picture.h"

#include <mutex>
#include <utility>

#include "platform/render/BitmapPainting.h"

namespace platform {

struct BitmapPainter {
    std::function<std::vector<std::uint8_t>()> Paint;
    std::mutex Lock;
    bool EverPainted = false;
};

namespace {

std::mutex unpaintedLock;

std::vector<std::weak_ptr<const Bitmap>>& Unpainted()
{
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
    const std::lock_guard lock(Painter->Lock);
    if (Pixels.empty()) {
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
    std::vector<std::uint8_t>().swap(Pixels);
}

namespace painting {

std::vector<std::weak_ptr<const Bitmap>> TakeUnpainted()
{
    const std::lock_guard lock(unpaintedLock);
    return std::exchange(Unpainted(), {});
}

void PaintIfNever(const Bitmap& bitmap)
{
    if (!bitmap.Painter)
        return;
    const std::lock_guard lock(bitmap.Painter->Lock);
    if (bitmap.Painter->EverPainted)
        return;
    bitmap.Pixels = bitmap.Painter->Paint();
    bitmap.Painter->EverPainted = true;
}

} // namespace painting

} // namespace platform
