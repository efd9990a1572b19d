#pragma once

#include <memory>

#include <glm/vec2.hpp>

namespace platform {

/// What a control is told about one pointer, in canvas reference pixels (x right, y down).
struct PointerData {
    int pointerId = 0;             ///< 0 for the mouse, one id per finger otherwise
    glm::vec2 position{0.0f};      ///< where the pointer is now
    glm::vec2 pressPosition{0.0f}; ///< where it went down
    glm::vec2 delta{0.0f};         ///< movement since the previous event of this pointer
    bool overPressTarget = false;  ///< the pointer, if it went down now, would reach the control it pressed
};

/// A mix-in for components that take pointer presses: a button, a drag area. The canvas finds it on
/// the object under the pointer or the nearest ancestor, and only while its component is active and enabled.
class PointerHandler {
public:
    PointerHandler() = default;
    PointerHandler(const PointerHandler&) = delete;
    PointerHandler& operator=(const PointerHandler&) = delete;
    virtual ~PointerHandler() = default;

    /// A pointer went down on this control; it stays the press target of that pointer until it goes up.
    virtual void OnPointerDown(const PointerData& data) { (void)data; }
    /// The pointer that pressed this control went up, wherever it is now.
    virtual void OnPointerUp(const PointerData& data) { (void)data; }
    /// The pointer that pressed this control moved; `data.position` is where it is now.
    virtual void OnDrag(const PointerData& data) { (void)data; }

    /// Expires when this handler is destroyed, so a press held across frames never reaches a removed control.
    std::weak_ptr<const bool> LifeToken() const { return m_alive; }

private:
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

} // namespace platform
