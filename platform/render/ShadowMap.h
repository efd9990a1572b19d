#pragma once

#include <memory>
#include <string>

#include "platform/render/gl/Gl.h"

namespace platform {

/// A square depth texture the light's view is drawn into, read back with comparison so that linear
/// filtering blends neighbouring tests into soft edges. Needs a current GL context for its whole life.
class ShadowMap {
public:
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Makes a map of `size` x `size` texels; returns null and sets `error` to one sentence when the driver refuses it.
    [[nodiscard]] static std::unique_ptr<ShadowMap> Create(int size, std::string& error);

    /// Binds the map's framebuffer and viewport for drawing depth.
    void BindForDrawing() const;
    /// Binds the depth texture to texture unit `unit` for sampling.
    void BindTexture(int unit) const;
    /// Texels across.
    int Size() const { return m_size; }

private:
    ShadowMap() = default;
    GLuint m_framebuffer = 0;
    GLuint m_texture = 0;
    int m_size = 0;
};

} // namespace platform
