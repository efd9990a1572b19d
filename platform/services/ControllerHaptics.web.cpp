#include "platform/services/ControllerHaptics.h"

#include <emscripten.h>

namespace platform {

namespace {

// A browser without a vibration motor, or one that refuses it before the first tap, simply gives no
// feedback; the strength cannot be set on the web, only the length.
EM_JS(void, Vibrate, (unsigned milliseconds), {
    try {
        if (navigator.vibrate)
            navigator.vibrate(milliseconds);
    } catch (e) {
    }
});

} // namespace

ControllerHaptics::ControllerHaptics() = default;

ControllerHaptics::~ControllerHaptics() = default;

void ControllerHaptics::Pulse(std::uint16_t, std::uint32_t milliseconds)
{
    Vibrate(milliseconds);
}

} // namespace platform
