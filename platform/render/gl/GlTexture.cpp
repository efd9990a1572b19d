#include "platform/render/gl/GlTexture.h"

namespace platform {

namespace {

// GL 3.3 and WebGL 2 both have one-channel textures; WebGL 2 has no swizzle, so the shader reads red.
GLenum FormatOf(const Bitmap& bitmap)
{
    return bitmap.Channels == 1 ? GL_RED : GL_RGBA;
}

// Uploads go through unit 0, which every draw that samples a picture binds afresh. Whatever unit was
// active last may hold the shadow map, and a colour texture left there makes WebGL refuse the next draw.
void BindForUpload(GLuint id)
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
}

} // namespace

GlTexture::~GlTexture()
{
    if (m_id)
        glDeleteTextures(1, &m_id);
}

std::unique_ptr<GlTexture> GlTexture::Create(const Bitmap& bitmap, std::string& error, TextureFilter filter)
{
    const std::vector<std::uint8_t>& pixels = bitmap.Ready();
    if (!bitmap.IsWhole(pixels)) {
        error = "cannot make a texture of a " + std::to_string(bitmap.Width) + " x " + std::to_string(bitmap.Height)
            + " bitmap of " + std::to_string(bitmap.Channels) + " channels with " + std::to_string(pixels.size())
            + " bytes.";
        return nullptr;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    auto texture = std::unique_ptr<GlTexture>(new GlTexture(id, filter));
    BindForUpload(id);
    glTexParameteri(
        GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    (void)texture->Update(bitmap);
    return texture;
}

bool GlTexture::Update(const Bitmap& bitmap)
{
    const std::vector<std::uint8_t>& pixels = bitmap.Ready();
    if (!bitmap.IsWhole(pixels))
        return false;
    BindForUpload(m_id);
    // Bitmaps are tightly packed; rows of odd widths are not four-byte aligned in general.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = FormatOf(bitmap);
    if (m_size != glm::ivec2(bitmap.Width, bitmap.Height) || m_channels != bitmap.Channels) {
        glTexImage2D(GL_TEXTURE_2D, 0, bitmap.Channels == 1 ? GL_R8 : GL_RGBA8, bitmap.Width, bitmap.Height, 0,
            format, GL_UNSIGNED_BYTE, pixels.data());
        m_size = {bitmap.Width, bitmap.Height};
        m_channels = bitmap.Channels;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.Width, bitmap.Height, format, GL_UNSIGNED_BYTE, pixels.data());
    }
    if (m_filter == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    // The GPU holds the pixels now; a painted bitmap can paint them again should they be wanted.
    bitmap.Release();
    return true;
}

bool GlTexture::UpdateRows(const Bitmap& bitmap, int first, int count)
{
    const std::vector<std::uint8_t>& pixels = bitmap.Ready();
    if (!bitmap.IsWhole(pixels) || m_size != glm::ivec2(bitmap.Width, bitmap.Height)
        || m_channels != bitmap.Channels || first < 0 || count < 0 || first + count > bitmap.Height)
        return false;
    if (count == 0)
        return true;
    BindForUpload(m_id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t offset = static_cast<std::size_t>(first) * bitmap.Width * bitmap.Channels;
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, first, bitmap.Width, count, FormatOf(bitmap), GL_UNSIGNED_BYTE, pixels.data() + offset);
    if (m_filter == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    bitmap.Release();
    return true;
}

void GlTexture::Bind(int unit) const
{
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, m_id);
}

} // namespace platform
