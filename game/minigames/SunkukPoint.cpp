#include "game/minigames/SunkukPoint.h"

#include "platform/anim/Animator.h"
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
    ActiveState = DiggingObjectState[0];
    ActiveState->SetActive(true);
    co_await platform::WaitSeconds(0.5);
    for (std::size_t i = 1;; ++i) {
        ActiveState->SetActive(false);
        if (i >= DiggingObjectState.size())
            break;
        ActiveState = DiggingObjectState[i];
        ActiveState->SetActive(true);
        co_await platform::WaitSeconds(0.25);
    }
    MainGroundMesh->SetActive(false);
    IsDigging = false;
    SundukAnim->Play("SundukAnim");
    co_await platform::WaitSeconds(1.2);
    CoinPS->Play();
    StopSequence("DiggingIE");
}
