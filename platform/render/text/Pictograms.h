#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Picture.h"

namespace platform {

/// The number of Pictogram values, None included; Phone is the last.
inline constexpr int PictogramCount = static_cast<int>(Pictogram::Phone) + 1;

/// The pictogram's name in lower case ("coin"), for messages.
std::string_view PictogramName(Pictogram glyph);

/// The code point of `glyph` in the pictogram font: for the coin the sign stamped on it; 0 for
/// Pictogram::None and for the diamond, which is drawn as a shape.
char32_t PictogramCodePoint(Pictogram glyph);

/// Draws `glyph` into a coverage bitmap (Channels 1) of `sizePx` x `sizePx` pixels, drawn as white with
/// the coverage as alpha so that any colour tints it, centred with a small margin. The result is cached by glyph and size,
/// shared and never changed. It uses the fonts installed with FontLibrary::Install, or installs them from
/// FontPaths::FromEnvironment() on first use; null for Pictogram::None, a size below 1, or when no
/// pictogram font can be loaded.
std::shared_ptr<const Bitmap> RenderPictogram(Pictogram glyph, int sizePx);

/// Drops every cached pictogram bitmap; the next RenderPictogram draws afresh (after new fonts are installed).
void ForgetRenderedPictograms();

} // namespace platform
