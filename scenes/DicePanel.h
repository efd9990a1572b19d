#pragma once

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

class DiceMode;
struct QuestTiers;
class UIController;

namespace scenes {

/// Builds the dice panel in the lower third of `canvas`, above the bottom bar and under the dice tray: the
/// spin bar with its count, the time to the next spin, the full notice, the extra spins, the round
/// hold-to-roll button "RollButton", and the places of the quest panels "CompasQuestPanel" (left of the
/// button) and "BookQuestPanel" (right). Everything but the panel root lies under `Info`. The roll button
/// waits on `uiBlocker`, which must be the hub's blocker; the hub's `diceMode` is set to the panel. The
/// quest panels pay the tiers of `quests` through `ui`. The scene owns what is made.
DiceMode& AddDicePanel(platform::Scene& scene, platform::SceneObject& canvas, UIController& ui,
    platform::SceneObject& uiBlocker, const QuestTiers& quests);

} // namespace scenes
