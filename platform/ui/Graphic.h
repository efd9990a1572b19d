#pragma once

#include <glm/vec4.hpp>

#include "platform/core/ColourTarget.h"
#include "platform/core/Component.h"

namespace platform {

class RectNode;

/// What Image and Label share: a colour with alpha that fades may set, whether it takes pointers, and
/// the RectNode on the same object that places it.
class Graphic : public Component, public ColourTarget {
public:
    /// True when a pointer over this graphic stops here: it and its ancestors' handlers get the press,
    /// and nothing drawn under it does.
    bool RaycastTarget = false;

    /// The colour with straight alpha, each channel in [0, 1]; white by default.
    glm::vec4 Colour() const override { return m_colour; }
    /// Sets the colour; a fade or a button's tint calls this.
    void SetColour(glm::vec4 colour) override { m_colour = colour; }

    /// The RectNode on this object; asserts with a sentence naming the object when there is none.
    RectNode& Layout() const;

protected:
    Graphic(bool raycastTarget, const char* kind) : RaycastTarget(raycastTarget), m_kind(kind) {}

private:
    glm::vec4 m_colour{1.0f};
    const char* m_kind;
    mutable RectNode* m_layout = nullptr; // looked up once, on first use
};

} // namespace platform
