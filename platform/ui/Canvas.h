#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/ScreenInsets.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/PointerTracker.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Rect.h"

namespace platform {

class Graphic;

/// The root of a scene's interface: a 1080 x 1920 reference canvas scaled to fit the window with its
/// aspect kept. The canvas rect covers the whole window, so in reference pixels it is at least 1080 x 1920,
/// with the 1080 x 1920 safe area centred in it; canvas (0, 0) is the window's top left corner.
/// While enabled it is the scene's pointer router and hands each pointer to the control under it.
class Canvas : public Component, public PointerRouter {
public:
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;

    Canvas() = default;
    ~Canvas() override;

    /// Window pixels per reference pixel for a drawable of `screenSize` pixels.
    static float ScaleFor(glm::ivec2 screenSize);
    /// The canvas rect, in reference pixels, for a drawable of `screenSize` pixels.
    static Rect RootRectFor(glm::ivec2 screenSize);
    /// The part of the canvas rect, in reference pixels, that `insets` (screen coordinates) leave clear.
    static Rect InsetAreaFor(glm::ivec2 screenSize, ScreenInsets insets);

    /// Window pixels per reference pixel for the engine's current drawable size.
    float Scale() const;
    /// The rect the whole window covers, in reference pixels; top-level RectNodes lay out inside it.
    Rect RootRect() const;
    /// The 1080 x 1920 reference area, centred in RootRect().
    Rect SafeArea() const;
    /// The part of RootRect() clear of the screen's insets (a phone's notch), where the bars and the cards keep.
    Rect InsetArea() const;
    /// A window pixel position as a canvas position in reference pixels.
    glm::vec2 WindowToCanvas(glm::vec2 windowPx) const;
    /// A canvas position in reference pixels as a window pixel position.
    glm::vec2 CanvasToWindow(glm::vec2 canvasPoint) const;

    /// The objects of this interface that are drawn, active in the hierarchy and not destroyed, in draw
    /// order: depth first from the canvas object, children in child order, so the last one is topmost.
    /// Within one object its graphics draw in component order.
    std::vector<SceneObject*> DrawOrder() const;
    /// The topmost active raycast target under `canvasPoint`, or null.
    Graphic* RaycastTarget(glm::vec2 canvasPoint) const;

    /// Hands `events` (window pixels) to the controls: a Down to the handler of the topmost raycast target
    /// under it, moves and the Up to the handler that pointer pressed.
    void Route(Scene& scene, const std::vector<PointerEvent>& events) override;
    /// Where the primary pointer is, in window pixels, as of the event being routed now.
    glm::vec2 PointerPosition() const override { return m_pointer.Position(); }

    /// The number of pointers now holding a press on a control.
    int PressCount() const { return static_cast<int>(m_presses.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Press {
        Component* component = nullptr; // the handler's own component, for its active check
        PointerHandler* handler = nullptr;
        std::weak_ptr<const bool> alive;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
    };
    struct HandlerHit {
        Component* component = nullptr;
        PointerHandler* handler = nullptr;
    };

    HandlerHit HandlerAt(glm::vec2 canvasPoint) const;
    static bool IsLive(const Press& press);
    void Down(int pointerId, glm::vec2 position);
    void Move(int pointerId, glm::vec2 position);
    void Up(int pointerId, glm::vec2 position);
    PointerData DataFor(int pointerId, const Press& press, glm::vec2 position) const;
    void CancelPresses();
    void Unregister();

    std::map<int, Press> m_presses; // by pointer id
    PointerTracker m_pointer;
    Scene* m_registeredIn = nullptr;
};

} // namespace platform
