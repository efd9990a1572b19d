#include "game/minigames/SunkukPoint.h"

#include <string>

#include "game/data/Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/ParticleEffect.h"

void SunkukPoint::StartDigging()
{
    IsDigging = true;
    StartSequence("DiggingIE", DiggingIE());
}

// The first stage stays a little longer than the rest; the chest is uncovered, and the digger may stop,
// while its lid is still opening, and the coins burst once it is open.
platform::Sequence SunkukPoint::DiggingIE()
{
    platform::Audio& audio = GetEngine().GetAudio();
    // Each stage of the mound is one spadeful.
    auto dig = [&audio](std::size_t stage) {
        audio.Play(sounds::Dig + std::to_string(stage % sounds::DigVariants + 1), 0.8f);
    };
    ActiveState = DiggingObjectState[0];
    ActiveState->SetActive(true);
    dig(0);
    co_await platform::WaitSeconds(0.5);
    for (std::size_t i = 1;; ++i) {
        ActiveState->SetActive(false);
        if (i >= DiggingObjectState.size())
            break;
        ActiveState = DiggingObjectState[i];
        ActiveState->SetActive(true);
        dig(i);
        co_await platform::WaitSeconds(0.25);
    }
    MainGroundMesh->SetActive(false);
    IsDigging = false;
    SundukAnim->Play("SundukAnim");
    audio.Play(sounds::ChestOpen);
    co_await platform::WaitSeconds(1.2);
    CoinPS->Play();
    audio.Play(sounds::CoinShower, 0.8f);
}
