/*
 * Draws into renderbuffers instead of the window. Create builds and checks the framebuffer but
 * does not leave it bound, so Bind must come before any drawing. Read then copies the pixels out,
 * and BindWindow returns to the window.
 */
#include "platform/render/OffscreenTarget.h"

#include "platform/render/ReadPixels.h"

namespace platform {

OffscreenTarget::~OffscreenTarget()
{
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_colour);
    glDeleteRenderbuffers(1, &m_depth);
}

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(glm::ivec2 size, std::string& error)
{
    if (size.x <= 0 || size.y <= 0) {
        error = "cannot draw off screen into " + std::to_string(size.x) + " x " + std::to_string(size.y)
            + " pixels: both sides must be positive.";
        return nullptr;
    }
    auto target = std::unique_ptr<OffscreenTarget>(new OffscreenTarget());
    target->m_size = size;
    GLint previous = 0;
    // The caller's framebuffer is remembered here and bound again before the status is judged, so
    // success and failure both leave it current.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &target->m_colour);
    glBindRenderbuffer(GL_RENDERBUFFER, target->m_colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &target->m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target->m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &target->m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->m_colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->m_depth);
    // The check looks at the bound framebuffer, so it must come before the rebinding.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "cannot draw off screen into " + std::to_string(size.x) + " x " + std::to_string(size.y)
            + " pixels: the framebuffer is incomplete.";
        // Dropping the target here deletes its three GL objects through the destructor.
        return nullptr;
    }
    return target;
}

void OffscreenTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
}

void OffscreenTarget::BindWindow()
{
    // The viewport is left as it was last set, so after Bind the window's drawing needs its own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap OffscreenTarget::Read() const
{
    Bind();
    return ReadPixels(m_size);
}

} // namespace platform
