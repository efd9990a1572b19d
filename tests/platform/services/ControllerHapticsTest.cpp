#include "platform/services/ControllerHaptics.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

// The headless game and the test machines have no display and usually no controller: pulses must
// then do nothing, quietly, and SDL's controller support must start and stop cleanly each time.
TEST(ControllerHaptics, PulsesWithoutADisplayOrControllerDoNothing)
{
    unsetenv("SDL_VIDEODRIVER");
    for (int round = 0; round < 2; ++round) {
        ControllerHaptics haptics;
        haptics.Selection();
        haptics.Medium();
        haptics.Success();
    }
    ControllerHaptics neverPulsed;
}

} // namespace
} // namespace platform
