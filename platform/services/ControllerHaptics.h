#pragma once

#include "platform/services/Haptics.h"

#include <cstdint>

struct _SDL_GameController;

namespace platform {

/// The shipped haptics: a short rumble on the first connected game controller, and nothing at all without one;
/// in the browser, the device's own vibration where the browser offers it.
class ControllerHaptics final : public Haptics {
public:
    /// Touches no device yet: SDL's controller support starts with the first pulse, and needs no display.
    ControllerHaptics();
    /// Closes the controller and stops SDL's controller support if a pulse started it.
    ~ControllerHaptics() override;

    ControllerHaptics(const ControllerHaptics&) = delete;
    ControllerHaptics& operator=(const ControllerHaptics&) = delete;

    /// Rumbles at half strength for 40 ms.
    void Medium() override;
    /// Rumbles near full strength for 120 ms.
    void Success() override;
    /// Rumbles at a quarter strength for 15 ms.
    void Selection() override;

private:
    void Pulse(std::uint16_t strength, std::uint32_t milliseconds);
    bool EnsureController();

    enum class SdlState { NotStarted, Started, Failed };

    SdlState m_sdl = SdlState::NotStarted;
    _SDL_GameController* m_controller = nullptr;
};

} // namespace platform
