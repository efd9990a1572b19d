#pragma once

#include <functional>
#include <set>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class Image;

/// A control that runs OnClick when a pointer goes down and up on it with the pointer still over it. A
/// disabled or non-interactable button ignores taps. Its target image shows exactly one of the three colours.
class Button : public Component, public PointerHandler {
public:
    /// Runs on a click; may change or destroy anything, load a scene included.
    std::function<void()> OnClick;
    /// Runs when a pointer goes down on the button and it takes the press; for feedback such as a click sound.
    std::function<void()> OnPress;
    /// Runs when the pointer of a press goes up, over the button or not, before any OnClick.
    std::function<void()> OnRelease;
    /// Runs when a pointer goes down on the button while it is enabled but not interactable, so that a
    /// locked control can answer the tap instead of ignoring it. May be empty.
    std::function<void()> OnRefusedClick;
    /// The image tinted to show the button's state. Not owned.
    Image* TargetImage = nullptr;
    /// The colours the target image shows at rest, while held, and while not interactable; they replace the
    /// image's own colour, so give NormalColour the look the button should have.
    glm::vec4 NormalColour{1.0f};
    glm::vec4 PressedColour{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 DisabledColour{0.78f, 0.78f, 0.78f, 0.5f};

    /// True when the button takes taps (it must also be enabled and active).
    bool Interactable() const { return m_interactable; }
    /// A non-interactable button shows DisabledColour and drops any press it holds.
    void SetInteractable(bool interactable);
    /// True while a pointer that went down on this button has not gone up.
    bool IsPressed() const { return !m_pressedBy.empty(); }

    void OnPointerDown(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ApplyTint();

    bool m_interactable = true;
    std::set<int> m_pressedBy; // pointer ids
};

} // namespace platform
