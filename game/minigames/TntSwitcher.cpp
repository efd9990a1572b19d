#include "game/minigames/TntSwitcher.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/ParticleEffect.h"

// Every time the charge comes into play it starts blinking from its first look.
void TntSwitcher::OnEnable()
{
    StartSequence("SwitchIE", SwitchIE());
}

void TntSwitcher::ExplosionVoid()
{
    StopSequence("SwitchIE");
    Type1->SetActive(false);
    Type2->SetActive(false);
    Explosion_PS->Play();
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
