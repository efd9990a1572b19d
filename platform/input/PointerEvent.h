#pragma once

#include <glm/vec2.hpp>

namespace platform {

/// One event of the pointer stream: the mouse and every finger, each with its own id.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int pointerId = 0;        ///< 0 for the mouse, one id per finger otherwise
    glm::vec2 position{0.0f}; ///< in window pixels, from the top left corner
};

} // namespace platform
