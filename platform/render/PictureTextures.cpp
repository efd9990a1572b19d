#include "platform/render/PictureTextures.h"

#include <string>

#include "platform/render/text/Pictograms.h"

namespace platform {

namespace {

// A face's picture is drawn with its colours and alpha: a pictogram's coverage becomes white of that alpha.
Bitmap WhiteWithAlpha(const Bitmap& coverage)
{
    if (coverage.Channels != 1)
        return coverage;
    Bitmap rgba{coverage.Width, coverage.Height, std::vector<std::uint8_t>(coverage.Pixels.size() * 4, 255)};
    for (std::size_t i = 0; i < coverage.Pixels.size(); ++i)
        rgba.Pixels[i * 4 + 3] = coverage.Pixels[i];
    return rgba;
}

} // namespace

const GlTexture* PictureTextures::Find(const Picture& picture)
{
    if (picture.Glyph != Pictogram::None) {
        const auto found = m_pictograms.find(picture.Glyph);
        if (found != m_pictograms.end())
            return found->second.get();
        std::unique_ptr<GlTexture> texture;
        if (const auto bitmap = RenderPictogram(picture.Glyph, PictogramSize)) {
            std::string error;
            texture = GlTexture::Create(WhiteWithAlpha(*bitmap), error, TextureFilter::Mipmapped);
        }
        // A glyph the font lacks is remembered as missing, so it is not drawn again each frame.
        return m_pictograms.emplace(picture.Glyph, std::move(texture)).first->second.get();
    }
    return picture.Image ? FromBitmap(picture.Image) : nullptr;
}

const GlTexture* PictureTextures::FromBitmap(const std::shared_ptr<const Bitmap>& bitmap)
{
    auto found = m_bitmaps.find(bitmap.get());
    if (found != m_bitmaps.end() && found->second.Source.lock() == bitmap)
        return found->second.Texture.get();
    std::string error;
    Entry entry{bitmap, GlTexture::Create(*bitmap, error, TextureFilter::Mipmapped)};
    const GlTexture* texture = entry.Texture.get();
    m_bitmaps.insert_or_assign(bitmap.get(), std::move(entry));
    return texture;
}

void PictureTextures::Sweep()
{
    std::erase_if(m_bitmaps, [](const auto& item) { return item.second.Source.expired(); });
}

} // namespace platform
