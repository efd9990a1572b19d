#pragma once

#include <vector>

#include "game/quests/PrizeTier.h"
#include "platform/core/Component.h"

/// The ordered tiers of one quest, set by the scene builder; the first tier is level 0.
class QuestPrizeTiers : public platform::Component {
public:
    std::vector<PrizeTier> prizeTiers;

    /// The tiers in the order they are paid; owned by this component.
    const std::vector<PrizeTier>& GetPrizeTiers() const { return prizeTiers; }
};
