#include "game/flow/GameController.h"

#include <array>
#include <string_view>

#include "game/dice/EconomyData.h"
#include "game/minigames/HouseExplosionController.h"
#include "game/minigames/TntSwitcher.h"
#include "game/state/Profile.h"
#include "game/ui/Feedback.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/Line.h"

namespace {
// The charge's flight to each target, by aim index.
constexpr std::array<std::string_view, 5> ChargeStates{"Attack1", "Attack2", "Attack3", "Attack4", "Attack5"};
} // namespace

// The player picks a part of the neighbour's house, the charge is sent at it and blows it away, and
// the attack pays from its reward table before going back to the main scene.
platform::Sequence GameController::AttackModeIE()
{
    platform::SceneObject& charge = TntAnimator->Object();
    charge.SetActive(false);
    lineRenderer->SetEnabled(false);
    co_await platform::WaitSeconds(0.5);

    feedback->SetTHInfo(true);
    co_await platform::WaitUntil([this] { return feedback->aimIndex() != -1; });

    // Showing the charge starts its blinking.
    charge.SetActive(true);
    lineRenderer->SetEnabled(true);
    co_await platform::WaitSeconds(0.5);

    characterAnimator->Play("AttackAnim");
    co_await platform::WaitSeconds(0.25);

    const std::int32_t aim = feedback->aimIndex();
    if (aim >= 0 && aim < static_cast<std::int32_t>(ChargeStates.size()))
        TntAnimator->Play(ChargeStates[static_cast<std::size_t>(aim)]);
    co_await platform::WaitSeconds(2.0);

    tntSwitcher->ExplosionVoid();
    lineRenderer->SetEnabled(false);
    houseExplosionController->DestroyPart(feedback->aimIndex());
    co_await platform::WaitSeconds(1.5);

    feedback->SetDiggerPrizeMenu(true);
    // The payout goes on under this sequence's name.
    StartSequence("AttackModeIE",
        MiniGamePayoutIE(economyData->attackHuntRewards(), Profile::attackLevel, Profile::SetAttackLevel));
}
