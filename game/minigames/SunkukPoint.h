#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Animator;
class ParticleEffect;
class SceneObject;
} // namespace platform

/// One dig point of the treasure hunt: dug, it shows its dig stages one after another, then uncovers the
/// chest, opens it and bursts coins.
class SunkukPoint : public platform::Component {
public:
    std::vector<platform::SceneObject*> DiggingObjectState; ///< the dig stages in order; at least one
    platform::SceneObject* ActiveState = nullptr;           ///< the stage shown now
    platform::Animator* SundukAnim = nullptr;               ///< the chest; plays its state "SundukAnim"
    platform::SceneObject* MainGroundMesh = nullptr;        ///< the ground over the chest
    platform::ParticleEffect* CoinPS = nullptr;             ///< the coins from the opened chest
    bool IsDigging = false;                                 ///< from the first stage until the chest is uncovered

    /// True while the point is being dug and its chest is still covered.
    bool isDigging() const { return IsDigging; }

    /// Starts digging: the stages, the chest, then the coins ("DiggingIE"); the point's object must be active.
    void StartDigging();

private:
    platform::Sequence DiggingIE();
};
