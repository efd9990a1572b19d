#pragma once

#include <memory>
#include <vector>

#include "platform/render/Picture.h"

// Between the painted bitmaps and the workers that paint them ahead; not for the game's code.
namespace platform::painting {

/// The painted bitmaps made since the last call that nothing has painted yet, oldest first.
std::vector<std::weak_ptr<const Bitmap>> TakeUnpainted();

/// Paints `bitmap` unless it was painted before (and perhaps released since, once on the GPU).
void PaintIfNever(const Bitmap& bitmap);

} // namespace platform::painting
