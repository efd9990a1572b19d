#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/render/Picture.h"
#include "platform/render/gl/GlTexture.h"

namespace platform {

/// The GPU textures of the pictures drawn in 3D: bitmaps by pointer, pictograms by glyph. A texture
/// lives while its bitmap does; Sweep lets go of those whose bitmap is gone. Needs a current GL context.
class PictureTextures {
public:
    /// Pixels across a pictogram's texture on a 3D face.
    static constexpr int PictogramSize = 256;

    /// The texture showing `picture`, uploaded on first use; null for an unset picture or one that cannot be drawn.
    const GlTexture* Find(const Picture& picture);
    /// Drops the textures of bitmaps that no longer exist, so a new bitmap at the same address is uploaded afresh.
    void Sweep();
    /// The number of textures held.
    std::size_t Size() const { return m_bitmaps.size() + m_pictograms.size(); }

private:
    struct Entry {
        std::weak_ptr<const Bitmap> Source;
        std::unique_ptr<GlTexture> Texture; // null when the bitmap could not be uploaded
    };
    const GlTexture* FromBitmap(const std::shared_ptr<const Bitmap>& bitmap);

    std::unordered_map<const Bitmap*, Entry> m_bitmaps;
    std::map<Pictogram, std::unique_ptr<GlTexture>> m_pictograms;
};

} // namespace platform
