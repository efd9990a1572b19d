#include "platform/services/ControllerHaptics.h"

#include <SDL.h>

namespace platform {

ControllerHaptics::ControllerHaptics() = default;

ControllerHaptics::~ControllerHaptics()
{
    if (m_controller != nullptr)
        SDL_GameControllerClose(m_controller);
    if (m_sdl == SdlState::Started)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerHaptics::Pulse(std::uint16_t strength, std::uint32_t milliseconds)
{
    // A missing controller or motor is the usual case, not a fault: the game simply gives no feedback.
    if (EnsureController())
        SDL_GameControllerRumble(m_controller, strength, strength, milliseconds);
}

bool ControllerHaptics::EnsureController()
{
    if (m_sdl == SdlState::NotStarted) {
        // Started on first use, so a game that never pulses never touches the input devices; the
        // controller subsystem works without a display, so the headless game takes this path too.
        m_sdl = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 ? SdlState::Started : SdlState::Failed;
    }
    if (m_sdl != SdlState::Started)
        return false;

    // The update finds controllers plugged in since the last pulse and ends rumbles whose time is up,
    // which the headless loop, pumping no SDL events, would otherwise never do.
    SDL_GameControllerUpdate();
    if (m_controller != nullptr && SDL_GameControllerGetAttached(m_controller) == SDL_TRUE)
        return true;
    if (m_controller != nullptr) {
        SDL_GameControllerClose(m_controller);
        m_controller = nullptr;
    }
    const int devices = SDL_NumJoysticks();
    for (int device = 0; device < devices && m_controller == nullptr; ++device) {
        if (SDL_IsGameController(device) == SDL_TRUE)
            m_controller = SDL_GameControllerOpen(device);
    }
    return m_controller != nullptr;
}

} // namespace platform
