#include "platform/services/ControllerHaptics.h"

namespace platform {

namespace {

// Motor strengths on a 0 to 0xFFFF scale.
constexpr std::uint16_t MediumStrength = 0x7FFF;
constexpr std::uint16_t SuccessStrength = 0xE000;
constexpr std::uint16_t SelectionStrength = 0x3FFF;

} // namespace

void ControllerHaptics::Medium()
{
    Pulse(MediumStrength, 40);
}

void ControllerHaptics::Success()
{
    Pulse(SuccessStrength, 120);
}

void ControllerHaptics::Selection()
{
    Pulse(SelectionStrength, 15);
}

} // namespace platform
