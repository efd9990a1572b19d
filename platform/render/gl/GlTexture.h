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

/// An RGBA8 texture with linear filtering and clamped edges, made from a Bitmap, or a one-channel R8
/// texture made from a coverage bitmap (a quarter of the memory, read back in the red channel). Row 0
/// of the bitmap (its top) is at texture coordinate v = 0. Needs a current GL context for its whole life.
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
    /// Uploads only rows `first` to `first + count - 1` of `bitmap`, which must have the texture's size and
    /// channels; false when it has not or is malformed. For a bitmap that changed in those rows alone.
    [[nodiscard]] bool UpdateRows(const Bitmap& bitmap, int first, int count);
    /// Binds the texture to texture unit `unit`.
    void Bind(int unit) const;

    GLuint Id() const { return m_id; }
    /// Width and height in pixels.
    glm::ivec2 Size() const { return m_size; }
    /// True when made from a coverage bitmap: the red channel holds the coverage.
    bool IsCoverage() const { return m_channels == 1; }

private:
    GlTexture(GLuint id, TextureFilter filter) : m_id(id), m_filter(filter) {}
    GLuint m_id = 0;
    TextureFilter m_filter;
    glm::ivec2 m_size{0, 0};
    int m_channels = 4;
};

} // namespace platform
