#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/Picture.h"
#include "platform/render/gl/Gl.h"

namespace platform {

/// How a texture is sampled: plainly linear (interface, text), or from mipmaps as well for pictures
/// seen small and at an angle on 3D faces.
enum class TextureFilter { Linear, Mipmapped };

/// An RGBA8 texture with linear filtering and clamped edges, made from a Bitmap. Row 0 of the bitmap
/// (its top) is at texture coordinate v = 0. Needs a current GL context for its whole life.
class GlTexture {
public:
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Uploads `bitmap`; returns null and sets `error` to one sentence when it is empty or malformed.
    [[nodiscard]] static std::unique_ptr<GlTexture> Create(
        const Bitmap& bitmap, std::string& error, TextureFilter filter = TextureFilter::Linear);

    /// Replaces the pixels with `bitmap`, reallocating when the size changed; false when it is malformed.
    [[nodiscard]] bool Update(const Bitmap& bitmap);
    /// Binds the texture to texture unit `unit`.
    void Bind(int unit) const;

    GLuint Id() const { return m_id; }
    /// Width and height in pixels.
    glm::ivec2 Size() const { return m_size; }

private:
    GlTexture(GLuint id, TextureFilter filter) : m_id(id), m_filter(filter) {}
    GLuint m_id = 0;
    TextureFilter m_filter;
    glm::ivec2 m_size{0, 0};
};

} // namespace platform
