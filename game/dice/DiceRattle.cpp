#include "game/dice/DiceRattle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/Sounds.h"
#include "platform/audio/Audio.h"
#include "platform/core/Contact.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

float DiceRattle::VolumeOf(float impulse)
{
    if (impulse < QuietestImpulse)
        return 0.0f;
    // Loudness follows the square root of the push, so that the light taps of a settling die stay audible
    // under the first hard landing without covering it. Three dice often land in the same instant: the
    // loudest hit stays under half volume so that their sum does not clip.
    return std::clamp(MaxVolume * std::sqrt(impulse / LoudestImpulse), 0.08f, MaxVolume);
}

void DiceRattle::OnContactBegin(const platform::Contact& contact)
{
    // Two dice that meet are one hit: the die made later sounds it.
    if (contact.other && contact.other->GetComponent<DiceRattle>() && contact.other < &Object())
        return;
    const float volume = VolumeOf(contact.impulse);
    if (volume <= 0.0f)
        return;
    // Hard hits use the bright clack and soft ones the muffled tap; each picks one of its recordings and
    // a pitch a little off, and a harder hit also rings a little higher.
    const bool hard = volume > 0.5f * MaxVolume;
    const std::string sound = std::string(hard ? sounds::DiceHitHard : sounds::DiceHitSoft)
        + std::to_string(m_random.Range(1, sounds::DiceHitVariants + 1));
    const float pitch = m_random.Range(0.93f, 1.07f) * (0.96f + 0.08f * volume / MaxVolume);
    GetEngine().GetAudio().Play(sound, volume, pitch);
}
