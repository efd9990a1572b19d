#include "platform/input/PointerTracker.h"

#include <algorithm>

namespace platform {

void PointerTracker::Apply(const PointerEvent& event)
{
    auto held = std::find_if(
        m_down.begin(), m_down.end(), [&event](const auto& down) { return down.first == event.pointerId; });
    switch (event.kind) {
    case PointerEvent::Kind::Down:
        // A down without its up (a lost window) starts that pointer afresh, last in line.
        if (held != m_down.end())
            m_down.erase(held);
        m_down.emplace_back(event.pointerId, event.position);
        break;
    case PointerEvent::Kind::Move:
        if (held != m_down.end())
            held->second = event.position;
        break;
    case PointerEvent::Kind::Up:
        if (held != m_down.end())
            m_down.erase(held);
        break;
    }
    // While pointers are down the earliest of them leads, so a second finger does not tug at a drag; with
    // none down, the hovering mouse or the pointer just lifted does.
    m_position = m_down.empty() ? event.position : m_down.front().second;
}

} // namespace platform
