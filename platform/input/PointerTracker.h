#pragma once

#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/PointerEvent.h"

namespace platform {

/// Follows the pointer stream event by event and knows where the primary pointer is: the earliest of the
/// pointers now down (on a touch screen the first finger), else whichever pointer moved or lifted last.
class PointerTracker {
public:
    /// Takes in one event, in window pixels.
    void Apply(const PointerEvent& event);
    /// Where the primary pointer is, in window pixels (x right, y down from the top left).
    glm::vec2 Position() const { return m_position; }
    /// Forgets every pointer held down, for when their ups can no longer arrive; the position stays.
    void ReleaseAll() { m_down.clear(); }

private:
    std::vector<std::pair<int, glm::vec2>> m_down; // pointer id and last position, in the order they went down
    glm::vec2 m_position{0.0f};
};

} // namespace platform
