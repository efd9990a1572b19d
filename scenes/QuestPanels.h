#pragma once

#include "game/quests/QuestPanel.h"

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

struct QuestTiers;
class UIController;

namespace scenes {

/// Builds the card of one collecting quest on `parent` (the dice panel's information), centred `centreX`
/// reference pixels from its left edge: the quest's pictogram with the round ("Round 2"), the reward of the
/// current tier (coins or spins), the progress bar with its "3/10" caption and the "+N" pop-up above the card. The card is named
/// "CompasQuestPanel" or "BookQuestPanel" and carries the panel and a copy of its quest's tiers from
/// `tiers`; the panel pays through `ui`. The scene owns what is made.
QuestPanel& AddQuestPanel(platform::Scene& scene, platform::SceneObject& parent, UIController& ui,
    QuestPanel::Type type, const QuestTiers& tiers, float centreX);

} // namespace scenes
