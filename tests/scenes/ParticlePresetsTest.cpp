#include "scenes/ParticlePresets.h"

#include <set>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using scenes::ParticlePreset;

constexpr ParticlePreset All[] = {ParticlePreset::LandingDust, ParticlePreset::GrowSparkles,
    ParticlePreset::GoldDieSparkle, ParticlePreset::EmeraldDieSparkle, ParticlePreset::DiePoof,
    ParticlePreset::ChestBurst, ParticlePreset::JackPotCoins, ParticlePreset::Blast, ParticlePreset::Debris,
    ParticlePreset::DugCoins, ParticlePreset::Confetti};

// What sets one effect apart from another at a glance: how many, how long, how fast, in which colours.
auto Look(const platform::ParticleSettings& s)
{
    return std::make_tuple(s.BurstCount, s.RatePerSecond, s.Duration, s.Lifetime.Max, s.StartSpeed.Max, s.StartColour.r,
        s.StartColour.g, s.StartColour.b, s.StartColour.a);
}

// A table out of order would abort the game the first time it made the effect that slipped, and an entry
// written twice would show one effect where another belongs.
TEST(ParticlePresetsTest, EachNameFindsAnEffectOfItsOwnAndASeedChangesNothingElse)
{
    std::set<decltype(Look(platform::ParticleSettings{}))> looks;
    for (ParticlePreset preset : All) {
        const platform::ParticleSettings table = scenes::Preset(preset);
        const platform::ParticleSettings seeded = scenes::Preset(preset, 1234);
        EXPECT_TRUE(looks.insert(Look(table)).second) << static_cast<int>(preset) << " looks like another";
        EXPECT_EQ(seeded.Seed, 1234u);
        EXPECT_EQ(Look(seeded), Look(table)) << static_cast<int>(preset);
        EXPECT_EQ(seeded.DestroyWhenFinished, table.DestroyWhenFinished) << static_cast<int>(preset);
    }
}

} // namespace
