#include "game/dice/DiceRolling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace {

// The rattle swells at once with a die's speed and dies away in about a tenth of a second when it lifts
// or slows, so a hop leaves a gap and the loop never stops with a click.
constexpr float RiseSeconds = 0.03f;
constexpr float FallSeconds = 0.1f;
// Changes smaller than this are not sent: the mixer's volume has 128 steps.
constexpr float VolumeStep = 0.004f;

// The loops' names, made once: the volume of a rolling die changes at most frames.
const std::string& LoopOf(size_t die)
{
    static const std::array<std::string, 3> names = [] {
        std::array<std::string, 3> made;
        for (size_t i = 0; i < made.size(); ++i)
            made[i] = std::string(DiceRolling::Sound) + std::to_string(i + 1);
        return made;
    }();
    return names[die];
}

} // namespace

DiceRolling& DiceRolling::Listen(const std::array<platform::RigidBody*, 3>& dice, platform::RigidBody& floor)
{
    Dice = dice;
    Floor = &floor;
    return *this;
}

float DiceRolling::VolumeOf(float speed)
{
    if (speed < QuietestSpeed)
        return 0.0f;
    // As with the hits, loudness follows the square root, so a slow last roll is still heard.
    return MaxVolume * std::sqrt(std::min(1.0f, (speed - QuietestSpeed) / (LoudestSpeed - QuietestSpeed)));
}

float DiceRolling::RollingSpeed(const platform::RigidBody& die)
{
    const float edge = die.HalfExtents.x;
    return glm::length(die.Velocity()) + glm::length(die.AngularVelocity()) * edge;
}

bool DiceRolling::Touches(const platform::RigidBody& die, const platform::RigidBody& floor)
{
    // The lowest corner of a turned box: its centre less each half edge times how far that axis leans
    // towards the vertical.
    const glm::mat3 axes = glm::mat3_cast(die.Object().GetNode().Rotation());
    float reach = 0.0f;
    for (int i = 0; i < 3; ++i)
        reach += std::abs(axes[i].y) * die.HalfExtents[i];
    const float bottom = die.Object().GetNode().Position().y - reach;
    const float top = floor.Object().GetNode().Position().y + floor.HalfExtents.y;
    return bottom <= top + TouchGap;
}

void DiceRolling::Update()
{
    if (!Floor)
        return;
    const auto dt = static_cast<float>(GetScene().DeltaTime());
    platform::Audio& audio = GetEngine().GetAudio();
    for (size_t i = 0; i < Dice.size(); ++i) {
        const platform::RigidBody* die = Dice[i];
        // The speed first: a die too slow to be heard needs no look at its corners.
        const float loudness = die && die->Object().ActiveInHierarchy() ? VolumeOf(RollingSpeed(*die)) : 0.0f;
        const float wanted = loudness > 0.0f && Touches(*die, *Floor) ? loudness : 0.0f;
        float& level = m_level[i];
        const float step = MaxVolume * dt / (wanted > level ? RiseSeconds : FallSeconds);
        level = wanted > level ? std::min(wanted, level + step) : std::max(wanted, level - step);
        float& sent = m_sent[i];
        if (level == sent)
            continue;
        if (level <= 0.0f)
            audio.StopLoop(LoopOf(i));
        else if (sent <= 0.0f)
            audio.StartLoop(LoopOf(i), level);
        else if (std::abs(level - sent) >= VolumeStep || level == wanted)
            audio.SetLoopVolume(LoopOf(i), level);
        else
            continue;
        sent = level;
    }
}

void DiceRolling::OnDisable()
{
    platform::Audio& audio = GetEngine().GetAudio();
    for (size_t i = 0; i < Dice.size(); ++i)
        if (m_sent[i] > 0.0f)
            audio.StopLoop(LoopOf(i));
    m_level = {};
    m_sent = {};
}
