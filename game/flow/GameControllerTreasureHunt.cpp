#include "game/flow/GameController.h"

#include "game/dice/EconomyData.h"
#include "game/minigames/CharacterControllerTH.h"
#include "game/minigames/SunkukPoint.h"
#include "game/minigames/THCameraController.h"
#include "game/state/Profile.h"
#include "game/ui/Feedback.h"

// The digger walks in, the player picks a mound, the digger walks there and digs up the chest, and the
// hunt pays from its reward table before going back to the main scene.
platform::Sequence GameController::TreasureHuntIE()
{
    co_await platform::WaitSeconds(4.5);

    // The blocker the choice raises keeps the aim index as chosen until the prize menu.
    feedback->SetTHInfo(true);
    co_await platform::WaitUntil([this] { return feedback->aimIndex() != -1; });

    auto point
        = [this] { return characterControllerTH->diggingPoints()[static_cast<std::size_t>(feedback->aimIndex())]; };
    tHCameraController->SetHolderMovePosition(&point()->GetNode());
    characterControllerTH->SetMovePosition(&point()->GetNode(), 1.0f);
    tHCameraController->SetCamState("KopanieMode");
    co_await platform::WaitUntil([this] { return !characterControllerTH->playerIsMove(); });

    characterControllerTH->SetDiggingState();
    point()->StartDigging();
    co_await platform::WaitUntil([&point] { return !point()->isDigging(); });

    characterControllerTH->SetIdleState();
    tHCameraController->SetCamState("SunkukShot");
    co_await platform::WaitSeconds(2.0);

    feedback->SetDiggerPrizeMenu(false);
    // The payout goes on under this sequence's name.
    StartSequence("TreasureHuntIE",
        MiniGamePayoutIE(economyData->thesusreHuntRewards(), Profile::thLevel, Profile::SetTHLevel));
}
