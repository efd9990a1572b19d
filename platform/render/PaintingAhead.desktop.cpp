#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "platform/render/BitmapPainting.h"
#include "platform/render/PaintingAhead.h"
#include "platform/render/Picture.h"
#include "platform/render/text/FontLibrary.h"

namespace platform {

namespace {

// Enough to paint a scene's pictures while its first frame is made, without crowding out the rasteriser.
constexpr unsigned MostWorkers = 4;

} // namespace

struct PaintingAhead::Workers {
    std::vector<std::weak_ptr<const Bitmap>> bitmaps = painting::TakeUnpainted();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;

    void Work()
    {
        for (std::size_t i = next++; i < bitmaps.size() && !stop; i = next++)
            if (const std::shared_ptr<const Bitmap> bitmap = bitmaps[i].lock())
                painting::PaintIfNever(*bitmap);
    }
};

PaintingAhead::PaintingAhead() : m_workers(std::make_unique<Workers>())
{
    // Some pictures draw the font's pictograms: the fonts are loaded here, before any worker needs them.
    std::string error;
    (void)FontLibrary::InstalledOrDefault(error);
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const auto count = std::min<std::size_t>({MostWorkers, cores - 1, m_workers->bitmaps.size()});
    for (std::size_t t = 0; t < count; ++t)
        m_workers->threads.emplace_back([workers = m_workers.get()] { workers->Work(); });
}

PaintingAhead::~PaintingAhead()
{
    // What is left unpainted is painted when first drawn.
    m_workers->stop = true;
    for (std::thread& thread : m_workers->threads)
        thread.join();
}

} // namespace platform
