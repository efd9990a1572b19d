/*
 * Keeps the ids of the pointers holding the button in a set, and runs the callbacks and picks the
 * tint from that set and the interactable flag. A click needs a down that was accepted here and an
 * up that still finds its id in the set.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"

namespace platform {

void Button::SetInteractable(bool interactable)
{
    m_interactable = interactable;
    if (!interactable)
        m_pressedBy.clear();
    ApplyTint();
}

void Button::OnPointerDown(const PointerData& data)
{
    if (!IsActiveAndEnabled())
        return;
    if (!m_interactable) {
        if (OnRefusedClick)
            OnRefusedClick();
        return;
    }
    m_pressedBy.insert(data.pointerId);
    ApplyTint();
    if (OnPress)
        OnPress();
}

void Button::OnPointerUp(const PointerData& data)
{
    // An id missing from the set had its press refused or dropped, so its up runs neither
    // OnRelease nor OnClick.
    if (m_pressedBy.erase(data.pointerId) == 0)
        return;
    ApplyTint();
    if (OnRelease)
        OnRelease();
    if (data.overPressTarget && m_interactable && IsActiveAndEnabled() && OnClick)
        OnClick();
}

void Button::OnEnable()
{
    ApplyTint();
}

void Button::OnDisable()
{
    // A press held while the button went away is dropped, so it comes back unpressed.
    m_pressedBy.clear();
    ApplyTint();
}

void Button::Start()
{
    RequireRectNode(Object(), "Button");
}

void Button::ApplyTint()
{
    if (!TargetImage)
        return;
    if (!m_interactable)
        TargetImage->SetColour(DisabledColour);
    else if (IsPressed())
        TargetImage->SetColour(PressedColour);
    else
        TargetImage->SetColour(NormalColour);
}

} // namespace platform
