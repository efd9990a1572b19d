#include "platform/window/Window.h"

#include <cmath>
#include <vector>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/core/Engine.h"
#include "platform/input/PointerEvent.h"

namespace platform {

namespace {

constexpr const char* CanvasSelector = "#canvas";

// Where the canvas sits in the page, so a mouse followed over the whole page reads in canvas pixels.
EM_JS(void, CanvasOrigin, (double* x, double* y), {
    const rect = Module.canvas.getBoundingClientRect();
    HEAPF64[x >> 3] = rect.left;
    HEAPF64[y >> 3] = rect.top;
});

// The page's hiding is its last chance to save: nothing runs after it, not even a next frame. A reload or
// a closed tab says so earlier, at beforeunload, while the save still has time to reach the browser's storage.
// Both are void(void*) functions; EM_JS takes no function types.
EM_JS(void, ListenForLeaving, (void* hidden, void* leaving, void* user), {
    window.addEventListener('pagehide', () => { wasmTable.get(hidden)(user); });
    window.addEventListener('beforeunload', () => { wasmTable.get(leaving)(user); });
});

// The screen's insets over the canvas (a notch, rounded corners, the bar that goes home), in CSS pixels, as the
// page last read them: top, right, bottom, left.
EM_JS(void, CanvasInsets, (double* out), {
    const insets = Module.rollhouseScreen ? Module.rollhouseScreen.canvasInsets : [0, 0, 0, 0];
    for (let i = 0; i < 4; ++i)
        HEAPF64[(out >> 3) + i] = insets[i];
});

} // namespace

// The page's canvas with its WebGL 2 context. Pointer events wait here for the next frame; focus
// changes go to the engine at once, because a hidden page gets no further frames to hear them in.
struct Window::Impl {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::vector<PointerEvent> pointers;
    Engine* engine = nullptr; // known from the first PumpEvents on
    bool focused = true;

    ~Impl()
    {
        emscripten_set_mousedown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
        emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
        emscripten_set_touchstart_callback(CanvasSelector, nullptr, true, nullptr);
        emscripten_set_touchmove_callback(CanvasSelector, nullptr, true, nullptr);
        emscripten_set_touchend_callback(CanvasSelector, nullptr, true, nullptr);
        emscripten_set_touchcancel_callback(CanvasSelector, nullptr, true, nullptr);
        emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
        emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
        if (context)
            emscripten_webgl_destroy_context(context);
    }

    void SetFocus(bool now)
    {
        if (now == focused || engine == nullptr)
            return;
        focused = now;
        engine->SendFocus(now);
    }

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user)
    {
        auto* self = static_cast<Impl*>(user);
        if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE)
            return EM_FALSE;
        double left = 0.0;
        double top = 0.0;
        CanvasOrigin(&left, &top);
        const auto kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerEvent::Kind::Down
            : type == EMSCRIPTEN_EVENT_MOUSEUP               ? PointerEvent::Kind::Up
                                                             : PointerEvent::Kind::Move;
        self->pointers.push_back(PointerEvent{kind, 0,
            {static_cast<float>(event->clientX - left), static_cast<float>(event->clientY - top)}});
        return EM_TRUE;
    }

    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user)
    {
        auto* self = static_cast<Impl*>(user);
        const auto kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? PointerEvent::Kind::Down
            : type == EMSCRIPTEN_EVENT_TOUCHMOVE              ? PointerEvent::Kind::Move
                                                              : PointerEvent::Kind::Up;
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& touch = event->touches[i];
            if (!touch.isChanged)
                continue;
            // Finger ids are positive and distinct from the mouse's 0, as on the desktop.
            self->pointers.push_back(PointerEvent{kind, static_cast<int>(touch.identifier) + 1,
                {static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)}});
        }
        // Handled here, so the browser neither scrolls nor sends the same finger again as a mouse.
        return EM_TRUE;
    }

    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user)
    {
        static_cast<Impl*>(user)->SetFocus(!event->hidden);
        return EM_FALSE;
    }

    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* user)
    {
        static_cast<Impl*>(user)->SetFocus(type == EMSCRIPTEN_EVENT_FOCUS);
        return EM_FALSE;
    }

    static void OnPageHide(void* user) { static_cast<Impl*>(user)->SetFocus(false); }

    // The save of a focus loss; the page may yet stay (a leaving the browser cancels), so its focus is kept.
    static void OnLeaving(void* user)
    {
        auto* self = static_cast<Impl*>(user);
        if (!self->focused || self->engine == nullptr)
            return;
        self->engine->SendFocus(false);
        self->engine->SendFocus(true);
    }
};

Window::Window(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

Window::~Window() = default;

// The browser's WebGL is ready with the page.
void Window::PrepareEarly() {}

std::unique_ptr<Window> Window::Open(const std::string& title, glm::ivec2, std::string& error)
{
    // The page sets the canvas's place and size; the window's size is whatever it gives.
    emscripten_set_window_title(title.c_str());
    auto impl = std::make_unique<Impl>();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    impl->context = emscripten_webgl_create_context(CanvasSelector, &attributes);
    if (impl->context <= 0) {
        error = "cannot make a WebGL 2 context: this browser or its graphics driver does not offer one";
        impl->context = 0;
        return nullptr;
    }
    emscripten_webgl_make_context_current(impl->context);

    Impl* self = impl.get();
    emscripten_set_mousedown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true, &Impl::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true, &Impl::OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true, &Impl::OnMouse);
    emscripten_set_touchstart_callback(CanvasSelector, self, true, &Impl::OnTouch);
    emscripten_set_touchmove_callback(CanvasSelector, self, true, &Impl::OnTouch);
    emscripten_set_touchend_callback(CanvasSelector, self, true, &Impl::OnTouch);
    emscripten_set_touchcancel_callback(CanvasSelector, self, true, &Impl::OnTouch);
    emscripten_set_visibilitychange_callback(self, true, &Impl::OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true, &Impl::OnFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true, &Impl::OnFocus);
    ListenForLeaving(reinterpret_cast<void*>(&Impl::OnPageHide), reinterpret_cast<void*>(&Impl::OnLeaving), self);
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

WindowEvents Window::PumpEvents(Engine& engine)
{
    m_impl->engine = &engine;
    // The canvas's pixels follow its size on the page at the device's pixel ratio, so it stays sharp
    // after a turn of the phone or a zoom.
    const glm::ivec2 css = WindowSize();
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(css.x * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(css.y * ratio)));
    if (DrawableSize() != glm::ivec2(width, height))
        emscripten_set_canvas_element_size(CanvasSelector, width, height);
    for (const PointerEvent& event : m_impl->pointers)
        engine.QueuePointerEvent(event);
    m_impl->pointers.clear();
    // A page is never closed from inside: leaving it is a focus loss, which saves.
    return {};
}

void Window::Present()
{
    // The browser shows the frame when the frame's callback returns.
}

glm::ivec2 Window::WindowSize() const
{
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(CanvasSelector, &width, &height);
    return {std::max(1, static_cast<int>(std::lround(width))), std::max(1, static_cast<int>(std::lround(height)))};
}

void Window::Resize(glm::ivec2) {}

ScreenInsets Window::Insets() const
{
    double insets[4] = {};
    CanvasInsets(insets);
    return {static_cast<float>(insets[0]), static_cast<float>(insets[1]), static_cast<float>(insets[2]),
        static_cast<float>(insets[3])};
}

glm::ivec2 Window::DrawableSize() const
{
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(CanvasSelector, &width, &height);
    return {width, height};
}

} // namespace platform
