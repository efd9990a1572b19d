#include "platform/window/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <glm/common.hpp>

#include "platform/core/Engine.h"
#include "platform/input/PointerEvent.h"

namespace platform {

namespace {

// Loading the GL driver is most of opening a window where the drawing is done in software: Mesa's
// driver brings LLVM, whose loading and relocation take tens of milliseconds. Another thread loads the
// driver's library while SDL starts and the data loads, and the window's context then finds it loaded.
// Mesa's drivers are one library under many names (swrast_dri.so, iris_dri.so, radeonsi_dri.so and so
// on), which the loader shares by file, so loading it under one name serves the driver the display
// picks. Where anything here is missing the window just loads the driver itself.
class DriverWarmUp {
public:
    ~DriverWarmUp() { Finish(); }

    void Start()
    {
        if (m_started)
            return;
        m_started = true;
        // Only SDL's X11 driver goes through GLX and Mesa's GLX library, and only with a display to open.
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const char* display = std::getenv("DISPLAY");
        if ((driver && *driver && std::string_view(driver) != "x11") || !display || !*display)
            return;
        // SDL's first start of a subsystem loads what it links at run time (D-Bus); done before the
        // driver's long load begins, the window's own start then never waits for that load's lock.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // as Open says
        m_events = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
        m_thread = std::thread([this] {
            // As Mesa's loader opens it, every symbol bound now.
            if (const std::string path = DriverPath(); !path.empty())
                m_driver = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        });
    }

    // Waits for the thread; the window's context holds the driver from now on.
    void Finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        for (void* library : {m_driver, m_glx})
            if (library)
                dlclose(library);
        m_driver = m_glx = nullptr;
        if (std::exchange(m_events, false))
            SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

private:
    // Where Mesa's loader looks: the first folder of LIBGL_DRIVERS_PATH, else dri/ beside Mesa's GLX library.
    std::string DriverPath()
    {
        const char* name = "/swrast_dri.so";
        if (const char* folders = std::getenv("LIBGL_DRIVERS_PATH"); folders && *folders)
            return std::string(folders).substr(0, std::string_view(folders).find(':')) + name;
        // Kept open until Finish: GLVND loads it for a display that Mesa serves.
        m_glx = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_LOCAL);
        link_map* map = nullptr;
        if (!m_glx || dlinfo(m_glx, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name)
            return "";
        const std::string glx = map->l_name;
        return glx.substr(0, glx.rfind('/') + 1) + "dri" + name;
    }

    bool m_started = false;
    bool m_events = false;
    std::thread m_thread;
    void* m_glx = nullptr;
    void* m_driver = nullptr;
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
            else if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
                result.exposed = true;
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

void Window::Resize(glm::ivec2 size)
{
    SDL_SetWindowSize(m_impl->window, std::max(size.x, MinimumSize.x), std::max(size.y, MinimumSize.y));
}

// A desktop window's every pixel shows.
ScreenInsets Window::Insets() const
{
    return {};
}

glm::ivec2 Window::DrawableSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_impl->window, &width, &height);
    return {width, height};
}

} // namespace platform
