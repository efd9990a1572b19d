#pragma once

#include <cstdint>

#include "platform/effects/ParticleEffect.h"

namespace scenes {

/// The particle effects of the scenes, each named for what it shows.
enum class ParticlePreset {
    LandingDust,       ///< a built object dropping onto its place
    GrowSparkles,      ///< golden stars round a built object that grows into place
    GoldDieSparkle,    ///< red and gold sparks round a die showing gold coins
    EmeraldDieSparkle, ///< green sparks round a die showing the `Izumrud` face
    DiePoof,           ///< dust where a die first lands
    ChestBurst,        ///< stars as the jackpot's chest pops up
    JackPotCoins,      ///< the jackpot's fountain of coins, until stopped
    Blast,             ///< the attack's ball of fire
    Debris,            ///< chips of the neighbour's house
    DugCoins,          ///< coins springing from the dug-up chest
    Confetti,          ///< a finished house's party; the caller gives its colour
};

/// A copy of the preset `which`, seeded as the table says.
platform::ParticleSettings Preset(ParticlePreset which);

/// A copy of the preset `which` with its own `seed`, for effects of one kind that must not look alike.
platform::ParticleSettings Preset(ParticlePreset which, std::uint32_t seed);

} // namespace scenes
