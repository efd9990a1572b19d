#include "scenes/ParticlePresets.h"

#include <array>
#include <memory>

#include "platform/core/Assert.h"
#include "platform/render/Picture.h"
#include "scenes/Props.h"

namespace scenes {

namespace {

using platform::ParticleSettings;
using platform::Pictogram;
using platform::Picture;

struct Entry {
    ParticlePreset Name;
    ParticleSettings Settings;
};

// A square chip rather than a soft dot, so the pieces read as bits of wall and roof.
Picture Chip()
{
    auto chip = std::make_shared<platform::Bitmap>();
    chip->Width = 8;
    chip->Height = 8;
    chip->Pixels.assign(8 * 8 * 4, 255);
    return Picture::Of(std::shared_ptr<const platform::Bitmap>(std::move(chip)));
}

// Sparks that swirl up around a die that shows a paying face. An alpha above one in `from` keeps them solid
// for the first part of their life before they fade.
ParticleSettings DieSparkle(glm::vec4 from, glm::vec4 to)
{
    return {.BurstCount = 26,
        .RatePerSecond = 30.0f,
        .Duration = 0.7f,
        .Lifetime = {0.55f, 1.0f},
        .StartSpeed = {0.5f, 1.3f},
        .ConeAngle = 180.0f,
        .Gravity = -1.2f,
        .StartSize = 0.42f,
        .EndSize = 0.08f,
        .StartColour = from,
        .EndColour = to,
        .ShapeRadius = 0.8f,
        .Image = Picture::Of(Pictogram::Star)};
}

// In the order of ParticlePreset.
std::array<Entry, 11> MakeTable()
{
    return {{
        // It starts a unit below the object's middle, under the ground for the low ones, so it leaves fast
        // enough to billow up past their feet.
        {ParticlePreset::LandingDust,
            {.BurstCount = 30,
                .Duration = 0.1f,
                .Lifetime = {0.6f, 0.95f},
                .StartSpeed = {4.5f, 6.5f},
                .ConeAngle = 40.0f,
                .Gravity = 9.0f,
                .StartSize = 0.45f,
                .EndSize = 0.12f,
                .StartColour = Rgb(0xf3e5cf, 0.9f),
                .EndColour = Rgb(0xfffaf0, 0.0f),
                .ShapeRadius = 0.7f,
                .DestroyWhenFinished = true,
                .Image = {}}},
        // They spring out all round and float away.
        {ParticlePreset::GrowSparkles,
            {.BurstCount = 16,
                .Duration = 0.1f,
                .Lifetime = {0.6f, 1.0f},
                .StartSpeed = {0.8f, 1.8f},
                .ConeAngle = 180.0f,
                .Gravity = -0.6f,
                .StartSize = 0.26f,
                .EndSize = 0.0f,
                .StartColour = Rgb(0xffe27a),
                .EndColour = Rgb(0xffffff, 0.0f),
                .ShapeRadius = 0.35f,
                .DestroyWhenFinished = true,
                .Image = Picture::Of(Pictogram::Star)}},
        {ParticlePreset::GoldDieSparkle, DieSparkle({1.0f, 0.22f, 0.18f, 1.8f}, {1.0f, 0.82f, 0.12f, 0.0f})},
        {ParticlePreset::EmeraldDieSparkle, DieSparkle({0.45f, 1.0f, 0.5f, 1.8f}, {0.1f, 0.85f, 0.4f, 0.0f})},
        // A low puff, growing as it fades.
        {ParticlePreset::DiePoof,
            {.BurstCount = 10,
                .Duration = 0.1f,
                .Lifetime = {0.25f, 0.45f},
                .StartSpeed = {0.8f, 1.6f},
                .ConeAngle = 90.0f,
                .Gravity = 2.0f,
                .StartSize = 0.22f,
                .EndSize = 0.6f,
                .StartColour = {1.0f, 0.97f, 0.9f, 0.45f},
                .EndColour = {1.0f, 1.0f, 1.0f, 0.0f},
                .ShapeRadius = 0.3f,
                .Image = {}}},
        // Each appearance of the chest pops with it.
        {ParticlePreset::ChestBurst,
            {.BurstCount = 36,
                .Duration = 0.1f,
                .Lifetime = {0.5f, 0.9f},
                .StartSpeed = {2.5f, 4.5f},
                .ConeAngle = 180.0f,
                .Gravity = 3.0f,
                .StartSize = 0.34f,
                .EndSize = 0.05f,
                .StartColour = {1.0f, 0.96f, 0.6f, 1.0f},
                .EndColour = {1.0f, 0.7f, 0.15f, 0.0f},
                .ShapeRadius = 0.4f,
                .PlayOnEnable = true,
                .Seed = 41,
                .Image = Picture::Of(Pictogram::Star)}},
        // An alpha above one keeps the coins solid for the first part of their life before they fade.
        {ParticlePreset::JackPotCoins,
            {.BurstCount = 6,
                .RatePerSecond = 32.0f,
                .Duration = 0.5f,
                .Loop = true,
                .Lifetime = {1.1f, 1.5f},
                .StartSpeed = {5.0f, 8.0f},
                .ConeAngle = 38.0f,
                .Gravity = 10.0f,
                .StartSize = 0.55f,
                .EndSize = 0.4f,
                .StartColour = {1.0f, 0.72f, 0.05f, 2.0f},
                .EndColour = {1.0f, 0.8f, 0.2f, 0.0f},
                .ShapeRadius = 0.35f,
                .Seed = 51,
                .Image = Picture::Of(Pictogram::Coin)}},
        // A ball of fire that rolls out into smoke.
        {ParticlePreset::Blast,
            {.BurstCount = 110,
                .Duration = 0.1f,
                .Lifetime = {0.35f, 0.9f},
                .StartSpeed = {1.5f, 4.5f},
                .ConeAngle = 180.0f,
                .Gravity = -1.5f,
                .StartSize = 1.0f,
                .EndSize = 0.25f,
                .StartColour = Rgb(0xfff59d),
                .EndColour = Rgb(0xff5722, 0.0f),
                .ShapeRadius = 0.35f,
                .Seed = 7,
                .Image = {}}},
        // Chips in the house's colours, thrown up and out, falling back and tumbling to the lawn.
        {ParticlePreset::Debris,
            {.BurstCount = 46,
                .Duration = 0.1f,
                .Lifetime = {0.9f, 1.5f},
                .StartSpeed = {3.5f, 7.5f},
                .ConeAngle = 70.0f,
                .Gravity = 12.0f,
                .StartSize = 0.26f,
                .EndSize = 0.18f,
                .StartColour = Rgb(0xbf6b3f),
                .EndColour = Rgb(0x8d6e63, 0.6f),
                .ShapeRadius = 0.4f,
                .Seed = 11,
                .Image = Chip()}},
        // A narrow fountain that streams while the chest opens.
        {ParticlePreset::DugCoins,
            {.BurstCount = 36,
                .RatePerSecond = 24.0f,
                .Duration = 1.2f,
                .Lifetime = {1.0f, 1.6f},
                .StartSpeed = {3.8f, 6.0f},
                .ConeAngle = 28.0f,
                .Gravity = 9.0f,
                .StartSize = 0.3f,
                .EndSize = 0.22f,
                .StartColour = Rgb(0xffd54f),
                .EndColour = Rgb(0xffb300, 0.4f),
                .ShapeRadius = 0.15f,
                .Image = Picture::Of(Pictogram::Coin)}},
        // Thrown up high over the house and drifting down onto it.
        {ParticlePreset::Confetti,
            {.BurstCount = 70,
                .Duration = 0.1f,
                .Lifetime = {2.2f, 3.2f},
                .StartSpeed = {8.0f, 13.0f},
                .ConeAngle = 38.0f,
                .Gravity = 6.0f,
                .StartSize = 0.32f,
                .EndSize = 0.22f,
                .ShapeRadius = 2.0f,
                .MaxParticles = 200,
                .Image = Picture::Of(Pictogram::Star)}},
    }};
}

} // namespace

ParticleSettings Preset(ParticlePreset which)
{
    static const std::array<Entry, 11> table = MakeTable();
    const Entry& entry = table[static_cast<std::size_t>(which)];
    RH_ASSERT(entry.Name == which, "the particle presets are out of the order of ParticlePreset: reorder the table");
    return entry.Settings;
}

ParticleSettings Preset(ParticlePreset which, std::uint32_t seed)
{
    ParticleSettings settings = Preset(which);
    settings.Seed = seed;
    return settings;
}

} // namespace scenes
