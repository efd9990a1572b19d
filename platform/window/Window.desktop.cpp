#include "platform/window/Window.h"

#include <cstdlib>
#include <functional>
#include <string_view>
#include <thread>

#include <SDL.h>

#include <glm/common.hpp>

#include "platform/core/Engine.h"
#include "platform/input/PointerEvent.h"

namespace platform {

namespace {

// Loading the GL driver is most of opening a window where the drawing is done in software: Mesa's
// rasteriser brings LLVM, whose loading and relocation take tens of milliseconds. A connection of its own
// to the display asks GLX about the screen on another thread, which loads the driver while SDL starts and
// the data loads; the window's context then finds it loaded. Where anything here fails the window just
// loads the driver itself.
class DriverWarmUp {
public:
    ~DriverWarmUp() { Finish(); }

    void Start()
    {
        if (m_started)
            return;
        m_started = true;
        // Only SDL's X11 driver goes through GLX; a display given to another driver is not ours to open.
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (driver && *driver && std::string_view(driver) != "x11")
            return;
        m_thread = std::thread([this] { Load(); });
    }

    // Waits for the thread and lets go of its connection; the driver stays loaded for the window's context.
    void Finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_display && m_closeDisplay)
            m_closeDisplay(m_display);
        m_display = nullptr;
        for (void*& library : {std::ref(m_gl), std::ref(m_x11)}) {
            if (library)
                SDL_UnloadObject(library);
            library = nullptr;
        }
    }

private:
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    using DefaultScreen = int (*)(void*);
    using QueryExtensions = const char* (*)(void*, int);

    void Load()
    {
        // The same libraries SDL loads: libX11 is linked already, libGL is SDL's default or the one asked for.
        m_x11 = SDL_LoadObject("libX11.so.6");
        const char* glName = std::getenv("SDL_OPENGL_LIBRARY");
        m_gl = SDL_LoadObject(glName && *glName ? glName : "libGL.so.1");
        if (!m_x11 || !m_gl)
            return;
        auto open = reinterpret_cast<OpenDisplay>(SDL_LoadFunction(m_x11, "XOpenDisplay"));
        auto screen = reinterpret_cast<DefaultScreen>(SDL_LoadFunction(m_x11, "XDefaultScreen"));
        auto query = reinterpret_cast<QueryExtensions>(SDL_LoadFunction(m_gl, "glXQueryExtensionsString"));
        m_closeDisplay = reinterpret_cast<CloseDisplay>(SDL_LoadFunction(m_x11, "XCloseDisplay"));
        if (!open || !screen || !query || !m_closeDisplay)
            return;
        m_display = open(nullptr);
        if (m_display)
            (void)query(m_display, screen(m_display));
    }

    bool m_started = false;
    std::thread m_thread;
    void* m_x11 = nullptr;
    void* m_gl = nullptr;
    void* m_display = nullptr;
    CloseDisplay m_closeDisplay = nullptr;
};

DriverWarmUp g_driverWarmUp;

} // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Impl()
    {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

Window::~Window() = default;

void Window::PrepareEarly()
{
    g_driverWarmUp.Start();
}

std::unique_ptr<Window> Window::Open(const std::string& title, glm::ivec2 size, std::string& error)
{
    // The game handles SIGINT and SIGTERM itself, as a quit that saves.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        g_driverWarmUp.Finish();
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const glm::ivec2 opened = glm::max(size, MinimumSize);
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opened.x, opened.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        g_driverWarmUp.Finish();
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, MinimumSize.x, MinimumSize.y);
    impl->context = SDL_GL_CreateContext(impl->window);
    g_driverWarmUp.Finish();
    if (!impl->context) {
        error = std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    // The loop limits the frame rate itself; a driver that refuses the swap interval is no error.
    SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

WindowEvents Window::PumpEvents(Engine& engine)
{
    WindowEvents result;
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_impl->window, &width, &height);
    auto pointer = [&engine](PointerEvent::Kind kind, int id, float x, float y) {
        engine.QueuePointerEvent(PointerEvent{kind, id, {x, y}});
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            result.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                engine.SendFocus(false);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                engine.SendFocus(true);
            break;
        // SDL also turns fingers into mouse events; those are dropped so that nothing arrives twice.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                pointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0,
                    static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                pointer(PointerEvent::Kind::Move, 0, static_cast<float>(event.motion.x),
                    static_cast<float>(event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const auto kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                : event.type == SDL_FINGERUP               ? PointerEvent::Kind::Up
                                                           : PointerEvent::Kind::Move;
            // Finger ids are positive and distinct from the mouse's 0; positions come normalised.
            pointer(kind, static_cast<int>(event.tfinger.fingerId) + 1, event.tfinger.x * static_cast<float>(width),
                event.tfinger.y * static_cast<float>(height));
            break;
        }
        default:
            break;
        }
    }
    return result;
}

void Window::Present()
{
    SDL_GL_SwapWindow(m_impl->window);
}

glm::ivec2 Window::WindowSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_impl->window, &width, &height);
    return {width, height};
}

glm::ivec2 Window::DrawableSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_impl->window, &width, &height);
    return {width, height};
}

} // namespace platform
