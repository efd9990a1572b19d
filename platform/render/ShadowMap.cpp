#include "platform/render/ShadowMap.h"

namespace platform {

ShadowMap::~ShadowMap()
{
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_texture);
}

std::unique_ptr<ShadowMap> ShadowMap::Create(int size, std::string& error)
{
    auto map = std::unique_ptr<ShadowMap>(new ShadowMap());
    map->m_size = size;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

    glGenTextures(1, &map->m_texture);
    glBindTexture(GL_TEXTURE_2D, map->m_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 3.0 has no border colour, so the shader itself treats points outside the map as lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // Not left on the active unit, where a picture sampler would meet a depth texture and WebGL would refuse
    // the draw; BindTexture puts it on the shadow unit when drawing.
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenFramebuffers(1, &map->m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, map->m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map->m_texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "cannot make a shadow map of " + std::to_string(size) + " texels: the framebuffer is incomplete.";
        return nullptr;
    }
    return map;
}

void ShadowMap::BindForDrawing() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size, m_size);
}

void ShadowMap::BindTexture(int unit) const
{
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, m_texture);
}

} // namespace platform
