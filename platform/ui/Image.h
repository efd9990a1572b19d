#pragma once

#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// A picture, or a plain rectangle of its colour, filling its object's rect; panels get rounded corners.
/// Images take pointers unless told otherwise, so a full-screen image is a blocker.
class Image : public Graphic {
public:
    Image() : Graphic(true, "Image") {}

    /// What is shown, tinted by the colour; an unset picture draws a plain rectangle of the colour.
    platform::Picture Picture;
    /// The radius of the corners in reference pixels; 0 for square corners.
    float CornerRadius = 0.0f;
    /// Fit the picture inside the rect with its own aspect kept, rather than stretched to fill.
    bool PreserveAspect = false;
};

} // namespace platform
