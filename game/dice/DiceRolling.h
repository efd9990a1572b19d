#pragma once

#include <array>

#include "platform/core/Component.h"

namespace platform {
class RigidBody;
}

/// The rattle of the dice rolling along the tray between their hits: each die has a looping rattle of its
/// own, heard while the die touches the floor and louder the faster it rolls or slides, so a roll sounds
/// as a rattle and not as a few knocks. It sits on the tray's root, so that hiding the tray stops it.
class DiceRolling : public platform::Component {
public:
    /// The loops are this name with the die's number, 1 to 3 ("DiceRoll1").
    static constexpr const char* Sound = "DiceRoll";
    /// A die slower than this on the floor (world units a second, edges and centre together) is silent.
    static constexpr float QuietestSpeed = 0.5f;
    /// A die this fast or faster rattles at the loudest volume.
    static constexpr float LoudestSpeed = 9.0f;
    /// The loudest rattle: under the hits, which stay the events of a roll.
    static constexpr float MaxVolume = 0.22f;
    /// How far (world units) a die's lowest corner may be above the floor's top and still touch it: a
    /// tumbling die rides on an edge, a hair above the felt, between one face and the next.
    static constexpr float TouchGap = 0.05f;

    /// The three dice; set by the scene.
    std::array<platform::RigidBody*, 3> Dice{};
    /// The floor they roll on (a static box); set by the scene.
    platform::RigidBody* Floor = nullptr;

    /// Sets the dice and their floor in one call, for the scene.
    DiceRolling& Listen(const std::array<platform::RigidBody*, 3>& dice, platform::RigidBody& floor);

    /// The volume of a die rolling at `speed` on the floor, 0 below the quietest.
    static float VolumeOf(float speed);
    /// The die's speed as the felt hears it: its centre's plus its edges' from the spin.
    static float RollingSpeed(const platform::RigidBody& die);
    /// True while the die's lowest corner is within TouchGap of the floor's top.
    static bool Touches(const platform::RigidBody& die, const platform::RigidBody& floor);

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::array<float, 3> m_level{}; // each die's volume now, moving towards what its speed asks
    std::array<float, 3> m_sent{};  // each die's volume as the mixer has it, 0 while its loop is stopped
};
