#include "game/minigames/TntSwitcher.h"

#include "game/data/Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/ParticleEffect.h"

// Every time the charge comes into play it starts blinking from its first look.
void TntSwitcher::OnEnable()
{
    StartSequence("SwitchIE", SwitchIE());
    GetEngine().GetAudio().StartLoop(sounds::FuseHiss, 0.6f);
}

void TntSwitcher::OnDisable()
{
    GetEngine().GetAudio().StopLoop(sounds::FuseHiss);
}

void TntSwitcher::ExplosionVoid()
{
    StopSequence("SwitchIE");
    Type1->SetActive(false);
    Type2->SetActive(false);
    Explosion_PS->Play();
    platform::Audio& audio = GetEngine().GetAudio();
    audio.StopLoop(sounds::FuseHiss);
    audio.Play(sounds::Explosion);
    audio.Duck(0.4f, 1.2f);
    // The blast throws pieces of the part about and jolts the camera.
    if (Debris_PS)
        Debris_PS->Play();
    if (CameraShake)
        CameraShake->Play("Shake");
}

// The fuse is burning: the two looks take turns until the blast stops the blinking.
platform::Sequence TntSwitcher::SwitchIE()
{
    for (;;) {
        Type1->SetActive(true);
        Type2->SetActive(false);
        co_await platform::WaitSeconds(Cooldown);
        Type1->SetActive(false);
        Type2->SetActive(true);
        co_await platform::WaitSeconds(Cooldown);
    }
}
