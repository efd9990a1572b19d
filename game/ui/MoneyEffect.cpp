#include "game/ui/MoneyEffect.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/ui/RectNode.h"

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

platform::RectNode& MoneyEffect::LayoutOf(platform::Node& node)
{
    const int slot = &node == MoneyTransform ? 0 : 1;
    if (m_laidOut[slot] != &node) {
        m_layouts[slot] = &platform::RequireRectNode(node.Object(), "MoneyEffect");
        m_laidOut[slot] = &node;
    }
    return *m_layouts[slot];
}

void MoneyEffect::FixedUpdate()
{
    if (!MoveTranform)
        return;
    const float fraction = std::clamp(realSpeed, 0.0f, 1.0f);
    platform::RectNode& piece = LayoutOf(*MoneyTransform);
    const glm::vec2 target = LayoutOf(*MoveTranform).CanvasRect().Center();
    const glm::vec2 at = piece.MoveCentreTowards(target, fraction);
    // On the counter the piece is spent: it goes out rather than hang there over the count.
    if (MoveTranform == MainMoneyPosPanel && glm::distance(at, target) <= LandingDistance)
        Object().SetActive(false);
}
