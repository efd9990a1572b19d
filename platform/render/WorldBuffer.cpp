#include "platform/render/WorldBuffer.h"

#include <algorithm>

#include "platform/render/gl/GlProgram.h"

namespace platform {

namespace {

// Frames the look must hold before the buffer is used: the building view's turntable turns the camera
// in most frames, and drawing the whole world into the buffer and copying it out would cost more there.
constexpr int SteadyFrames = 2;

// One triangle over the whole view, each pixel fetched as it is: a software rasteriser copies this way
// faster than through a framebuffer blit, which samples.
constexpr const char* CopyVertex = R"(#version 330 core
void main()
{
    gl_Position = vec4(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0, 0.0, 1.0);
}
)";

constexpr const char* CopyFragment = R"(#version 330 core
precision mediump float;
uniform sampler2D uWorld;
out vec4 fragColour;
void main()
{
    fragColour = texelFetch(uWorld, ivec2(gl_FragCoord.xy), 0);
}
)";

} // namespace

WorldBuffer::WorldBuffer() = default;

WorldBuffer::~WorldBuffer()
{
    Release();
    glDeleteVertexArrays(1, &m_copyVertices);
}

void WorldBuffer::Release()
{
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_colour);
    glDeleteRenderbuffers(1, &m_depth);
    m_framebuffer = m_colour = m_depth = 0;
    m_size = {0, 0};
}

bool WorldBuffer::Worthwhile(const WorldLook& look)
{
    m_steadyFrames = look == m_lastLook ? m_steadyFrames + 1 : 0;
    m_lastLook = look;
    return m_steadyFrames >= SteadyFrames;
}

bool WorldBuffer::Ready(glm::ivec2 size, std::string& error)
{
    if (!m_copy) {
        m_copy = GlProgram::Create("the copy of the kept world", CopyVertex, CopyFragment, error);
        if (!m_copy)
            return false;
        m_copy->Use();
        m_copy->Set("uWorld", 0);
        glGenVertexArrays(1, &m_copyVertices);
    }
    if (m_framebuffer && m_size == size)
        return true;
    Release();
    m_valid = false;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &m_colour);
    glBindTexture(GL_TEXTURE_2D, m_colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "cannot keep the world in " + std::to_string(size.x) + " x " + std::to_string(size.y)
            + " pixels: the framebuffer is incomplete.";
        Release();
        return false;
    }
    m_size = size;
    return true;
}

DirtyRegion WorldBuffer::Changes(const WorldLook& look, std::vector<WorldItem> items)
{
    DirtyRegion dirty(look.Size);
    if (!m_valid || !(look == m_look))
        dirty.AddAll();
    else {
        for (const PixelRect& rect : m_effects)
            dirty.Add(rect);
        // An item that came or went, or changed, marks where it was and where it is.
        EachChange(m_items, items, [&](const PixelRect& screen) { dirty.Add(screen); });
    }
    m_valid = true;
    m_look = look;
    m_items = std::move(items);
    m_effects.clear();
    return dirty;
}

void WorldBuffer::Bind(glm::ivec2 size) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, std::min(size.x, m_size.x), std::min(size.y, m_size.y));
}

void WorldBuffer::CopyTo(glm::ivec2 size, GLuint target, glm::ivec2 targetSize) const
{
    if (size != targetSize) {
        // Scaled up, each window pixel blends the buffer's four nearest.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, targetSize.x, targetSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, targetSize.x, targetSize.y);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, m_size.x, m_size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    m_copy->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_colour);
    glBindVertexArray(m_copyVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace platform
