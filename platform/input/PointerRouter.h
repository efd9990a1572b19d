#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/PointerEvent.h"

namespace platform {

class Scene;

/// Hands the frame's pointer events to whatever the scene shows under them; the interface toolkit
/// provides one, and a scene without an interface has none.
class PointerRouter {
public:
    virtual ~PointerRouter() = default;
    /// Delivers `events`, in order, in window pixels, to the scene's controls.
    virtual void Route(Scene& scene, const std::vector<PointerEvent>& events) = 0;
    /// Where the primary pointer is, in window pixels (x right, y down), as of the event being routed now:
    /// the earliest pointer still down, else the last one seen.
    virtual glm::vec2 PointerPosition() const = 0;
};

} // namespace platform
