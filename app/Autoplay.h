#pragma once

#include <cstdint>

#include "platform/random/Random.h"

namespace platform {
class Engine;
}

namespace app {

/// A bot that plays the game through its controls, as a patient player would: it builds while the coins
/// last, rolls while spins last, collects every reward, claims the calendar and picks a target in each
/// mini-game. It taps only what a finger could reach, so a menu or the blocker holds it back as they would
/// a player. It plays on once the house is finished, rolling for coins and quests. Used to let the game
/// run for a long time in tests and demos.
class Autoplay {
public:
    explicit Autoplay(std::uint32_t seed) : m_random(seed) {}

    /// Looks at the screen a few times a second and taps the control a player would tap next.
    void BeforeFrame(platform::Engine& engine, double runSeconds);

private:
    platform::SeededRandom m_random;
    double m_nextLook = 0.5; // seconds of the run: the first look waits for the scene's fade-in
};

} // namespace app
