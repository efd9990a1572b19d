#pragma once

#include <array>

#include <glm/vec4.hpp>

#include "platform/render/Picture.h"

namespace platform {

/// How a mesh looks: a colour, optional pictures, and how light and shadow treat it.
struct Material {
    /// Straight alpha; an object below full alpha is drawn with the transparent ones, after the opaque.
    glm::vec4 Colour{1.0f};
    /// Shown on every pictured part of the mesh (every face of a box) that has no face picture of its own.
    platform::Picture Picture;
    /// One picture for each face of a box, in the box's face order (+x, -x, +y, -y, +z, -z).
    std::array<platform::Picture, 6> FacePictures;
    /// Multiplies the picture before it is laid over the colour by the picture's own alpha.
    glm::vec4 PictureTint{1.0f};
    /// Shows the colour and picture as they are, with no light or shadow.
    bool Unlit = false;
    /// Leaves a shadow on other objects while at least half opaque.
    bool CastShadows = true;
    /// Darkens where other objects stand between it and the light.
    bool ReceiveShadows = true;

    /// The picture for the mesh part of face `face`: its face picture if set, else Picture; none for face -1.
    const platform::Picture& PictureFor(int face) const
    {
        static const platform::Picture none;
        if (face < 0)
            return none;
        if (face < static_cast<int>(FacePictures.size()) && FacePictures[static_cast<std::size_t>(face)].IsSet())
            return FacePictures[static_cast<std::size_t>(face)];
        return Picture;
    }

    /// Equal when every field is: what the kept world and the shadow map compare to tell a changed look.
    bool operator==(const Material&) const = default;
};

} // namespace platform
