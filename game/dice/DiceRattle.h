#pragma once

#include "platform/core/Component.h"
#include "platform/random/Random.h"

/// The sound of one die: a hit on every touch it starts with the tray or another die, louder and
/// brighter the harder it meets, never quite the same twice.
class DiceRattle : public platform::Component {
public:
    /// Touches softer than this (newton-seconds) make no sound: a die sliding into a wall, or waking.
    static constexpr float QuietestImpulse = 0.04f;
    /// A touch this hard or harder is heard at the loudest volume.
    static constexpr float LoudestImpulse = 1.2f;
    /// The volume of the hardest hit.
    static constexpr float MaxVolume = 0.4f;

    /// The volume of a hit of `impulse` newton-seconds, 0 below the quietest.
    static float VolumeOf(float impulse);

protected:
    void OnContactBegin(const platform::Contact& contact) override;

private:
    // Its own generator, so that the sound leaves the game's random stream (and so its prizes) alone.
    platform::SeededRandom m_random{20261223};
};
