#include "game/ui/MoneyEffect.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"

void MoneyEffect::StartEffect()
{
    // Each piece flies a little faster or slower than the others, so they arrive one after another.
    realSpeed = Speed * GetEngine().GetRandom().Range(1.0f, 1.2f);
    MoveTranform = MoneyPos;
    MoneyTransform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Object().SetActive(true);
}

void MoneyEffect::SetPos()
{
    MoveTranform = MainMoneyPosPanel;
}

void MoneyEffect::FixedUpdate()
{
    if (!MoveTranform)
        return;
    const float fraction = std::clamp(realSpeed, 0.0f, 1.0f);
    MoneyTransform->SetPosition(glm::mix(MoneyTransform->Position(), MoveTranform->Position(), fraction));
}
