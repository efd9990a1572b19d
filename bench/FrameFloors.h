#pragma once

// The floors a drawn frame of the game stands on, drawn into the same place at the same size and timed the
// same way (from the frame's start until the GPU side has finished it): an empty frame, cleared and
// presented, and an empty frame that copies a kept picture of the whole window into it, as the game's
// kept world is copied out. A benchmark draws them in turn with the game's frames, so that both wait for
// the same neighbours on a busy machine, and gives each figure as a ratio to its floor.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/WorldBuffer.h"
#include "platform/render/gl/Gl.h"

class FrameFloors {
public:
    /// Makes the kept picture at `size` pixels; `target` is the framebuffer the game draws into (0 for the
    /// window) and `present` what ends a frame there (the window's present, or nothing off screen).
    bool Open(glm::ivec2 size, GLuint target, std::function<void()> present, std::string& error)
    {
        m_target = target;
        m_present = std::move(present);
        m_kept = std::make_unique<platform::WorldBuffer>();
        if (!m_kept->Ready(size, error))
            return false;
        m_kept->Bind();
        glClearColor(0.45f, 0.62f, 0.8f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, m_target);
        m_size = size;
        return true;
    }

    /// One empty frame and one with the copy, each timed and kept.
    void DrawBoth()
    {
        EmptyMs.push_back(Timed([this] {
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0.45f, 0.62f, 0.8f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }));
        CopyMs.push_back(Timed([this] {
            glDisable(GL_SCISSOR_TEST);
            m_kept->CopyTo(m_target);
        }));
    }

    std::vector<double> EmptyMs; ///< wall milliseconds of each empty frame
    std::vector<double> CopyMs;  ///< wall milliseconds of each empty frame with the full-window copy

private:
    double Timed(const std::function<void()>& draw)
    {
        const auto start = std::chrono::steady_clock::now();
        glBindFramebuffer(GL_FRAMEBUFFER, m_target);
        glViewport(0, 0, m_size.x, m_size.y);
        draw();
        if (m_present)
            m_present();
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(end - start).count();
    }

    std::unique_ptr<platform::WorldBuffer> m_kept;
    GLuint m_target = 0;
    glm::ivec2 m_size{0, 0};
    std::function<void()> m_present;
};
