#include "game/ui/MoneyEffect.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/ui/RectNode.h"

namespace {

glm::vec2 CentreOf(const platform::Node& node)
{
    return platform::RequireRectNode(node.Object(), "MoneyEffect").CanvasRect().Center();
}

} // namespace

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

bool MoneyEffect::IsFlying() const
{
    return Object().ActiveSelf();
}

void MoneyEffect::FixedUpdate()
{
    if (!MoveTranform)
        return;
    const float fraction = std::clamp(realSpeed, 0.0f, 1.0f);
    platform::RectNode& piece = platform::RequireRectNode(MoneyTransform->Object(), "MoneyEffect");
    const glm::vec2 target = CentreOf(*MoveTranform);
    const glm::vec2 at = piece.MoveCentreTowards(target, fraction);
    // On the counter the piece is spent: it goes out rather than hang there over the count.
    if (MoveTranform == MainMoneyPosPanel && glm::distance(at, target) <= LandingDistance)
        Object().SetActive(false);
}
