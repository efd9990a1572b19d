#pragma once

#include <array>

#include "platform/core/Component.h"

namespace platform {
class Node;
class ParticleEffect;
class SceneObject;
} // namespace platform

/// The part of one die that the throw reaches: the switchable pictures of its `Attaka` face and the
/// poof effect played where the die first touches down in a throw. Sits on the die's object.
class DiceOarticleController : public platform::Component {
public:
    platform::ParticleEffect* MyParticleSystem = nullptr; ///< the poof at the first contact of a throw
    platform::Node* MyParticleSystemTransform = nullptr;  ///< the node of that effect
    /// The pictures of the switchable face: 0 the attack, 1 the compass, 2 the book.
    std::array<platform::SceneObject*, 3> Grani{};
    bool PoofBool = false; ///< true once the poof has played in the current throw

    /// Shows the attack picture on the switchable face.
    void SetMech();
    /// Shows the compass picture on the switchable face.
    void SetCompas();
    /// Shows the book picture on the switchable face.
    void SetBook();
    /// Lets the poof play again at the next contact.
    void ResetVoid();

protected:
    void OnContactBegin(const platform::Contact& contact) override;

private:
    void ShowPicture(int index);
};
