#include "game/dice/DiceOarticleController.h"

#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/effects/ParticleEffect.h"

namespace {

// The poof lies on the landing area under the die, wherever on the die the touch was.
constexpr float LandingHeight = 1001.35f;

} // namespace

void DiceOarticleController::SetMech()
{
    ShowPicture(0);
}

void DiceOarticleController::SetCompas()
{
    ShowPicture(1);
}

void DiceOarticleController::SetBook()
{
    ShowPicture(2);
}

void DiceOarticleController::ResetVoid()
{
    PoofBool = false;
}

void DiceOarticleController::ShowPicture(int index)
{
    for (platform::SceneObject* picture : Grani)
        picture->SetActive(false);
    Grani[static_cast<size_t>(index)]->SetActive(true);
}

// A die bounces many times in a throw; only its first touch puffs.
void DiceOarticleController::OnContactBegin(const platform::Contact& contact)
{
    (void)contact;
    if (PoofBool)
        return;
    const glm::vec3 die = GetNode().Position();
    MyParticleSystemTransform->SetPosition({die.x, LandingHeight, die.z});
    MyParticleSystem->Play();
    PoofBool = true;
}
