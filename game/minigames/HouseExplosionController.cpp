/*
 * Deactivates the picked part's object, which stays in Parts.
 */
#include "game/minigames/HouseExplosionController.h"

#include "platform/core/Assert.h"
#include "platform/core/SceneObject.h"

void HouseExplosionController::DestroyPart(std::int32_t Index)
{
    // The sign is tested first, since the cast would turn -1 into a huge index.
    RH_ASSERT(Index >= 0 && static_cast<std::size_t>(Index) < Parts.size(),
        "DestroyPart with an index that is no part of the house: give the scene one aim button per part");
    Parts[static_cast<std::size_t>(Index)]->SetActive(false);
}
