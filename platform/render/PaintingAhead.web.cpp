#include "platform/render/PaintingAhead.h"

namespace platform {

// The browser's page has no threads: each painted bitmap is painted when it is first drawn.
struct PaintingAhead::Workers {};

PaintingAhead::PaintingAhead() = default;
PaintingAhead::~PaintingAhead() = default;

} // namespace platform
