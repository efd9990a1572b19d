#pragma once

#include "platform/render/Picture.h"

namespace scenes {

/// The pictures on the faces of a die, one for each face kind and each switchable picture.
enum class FacePictureKind { Gold, Bronya, Izumrud, Almaz, Sunduk, Attack, Compass, Book };

/// The picture of `kind` with the die's own colour `dieColour` (0xRRGGBB) around it: a faintly tinted
/// tile with a big coloured emblem, outlined, like a sticker. Painted when first drawn and kept for the
/// process; when the pictogram font is missing it paints nothing and its face shows the die's colour.
platform::Picture FacePicture(FacePictureKind kind, unsigned dieColour);

} // namespace scenes
