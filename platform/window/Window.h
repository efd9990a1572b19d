#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/ScreenInsets.h"

namespace platform {

class Engine;

/// What the window tells the loop after its events were read.
struct WindowEvents {
    bool quit = false; ///< the player closed the window
    bool exposed = false; ///< the system lost some of the window's picture, which must be drawn again
};

/// The game's window with its OpenGL context; it turns the system's events into the engine's pointer and
/// focus events. On the desktop an SDL window; in the browser the page's canvas with WebGL 2, sized by
/// the page. Only one exists at a time.
class Window {
public:
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The smallest window, in screen coordinates, at which every text of the interface stays readable: 9:16 at
    /// the height of a 1280 x 720 window, so that the interface is drawn at the same scale as in that one.
    static constexpr glm::ivec2 MinimumSize{405, 720};

    /// Starts readying what opening a window needs and the first frame is slowest to get (the GL driver),
    /// on another thread where there is one, so that an Open soon after finds it done. Call it as early
    /// as the process knows it will open a window; calling it again does nothing.
    static void PrepareEarly();

    /// Opens a resizable window of `size` pixels (never below MinimumSize) with an OpenGL 3.3 core context.
    /// Returns null and sets `error` to one sentence when there is no display or no such context.
    [[nodiscard]] static std::unique_ptr<Window> Open(const std::string& title, glm::ivec2 size, std::string& error);

    /// Reads every waiting event: pointers and focus changes go to `engine`, a close request is reported.
    WindowEvents PumpEvents(Engine& engine);
    /// Clears the drawable to `colour`.
    void Clear(glm::vec4 colour);
    /// Shows the frame drawn since the last call.
    void Present();
    /// The size of the window in screen coordinates, the space of pointer positions.
    glm::ivec2 WindowSize() const;
    /// The size of the drawable in pixels (larger than the window's size on a high-DPI screen).
    glm::ivec2 DrawableSize() const;
    /// How far in from each edge the screen hides what the window draws (a phone's notch and rounded corners),
    /// in screen coordinates, as the page reads them; a desktop window has none.
    ScreenInsets Insets() const;
    /// Asks for a window of `size` screen coordinates (never below MinimumSize), as a player's drag of its edge
    /// would; it takes effect as the system allows, at the latest by the next frames. The page sizes the
    /// browser's canvas, so there it does nothing.
    void Resize(glm::ivec2 size);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
