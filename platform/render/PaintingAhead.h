#pragma once

#include <memory>

namespace platform {

/// Paints, on worker threads where the target has them, every painted bitmap not yet painted, so that
/// the first frames that show them find them ready. The handle waits for the workers when it goes;
/// on the web, which has no threads, it does nothing and the bitmaps are painted when first drawn.
class PaintingAhead {
public:
    PaintingAhead();
    ~PaintingAhead();
    PaintingAhead(const PaintingAhead&) = delete;
    PaintingAhead& operator=(const PaintingAhead&) = delete;

private:
    struct Workers;
    std::unique_ptr<Workers> m_workers;
};

} // namespace platform
