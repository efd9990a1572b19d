#pragma once

#include "platform/render/Picture.h"

namespace icon {

/// `source` (four bytes a pixel) resampled to `size` x `size` pixels: each target pixel averages the source
/// area under it, read bilinearly, so the face stays smooth both larger and smaller.
platform::Bitmap Resized(const platform::Bitmap& source, int size);

/// A maskable icon: `source` at `share` of `size` in the middle of a square filled with `background`
/// (0xRRGGBB), so whatever shape a phone cuts out of it keeps the whole face.
platform::Bitmap Maskable(const platform::Bitmap& source, int size, float share, unsigned background);

} // namespace icon
