#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {
class Node;
class ParticleEffect;
} // namespace platform

/// The drop-in of a newly built object: lifted `Yvisota` units above its place, it falls back at `Speed`
/// units a fixed step and raises a puff where it lands. Lives on a copy of the drop template, which
/// destroys itself once the object rests; the puff is left behind to finish on its own.
class SpawnSC : public platform::Component {
public:
    platform::Node* BuildingObject = nullptr; ///< the object being dropped; not owned
    float Speed = 0.2f;                       ///< world units a fixed step
    glm::vec3 Position{0.0f};                 ///< the object's resting place in the world
    bool Start = false;                       ///< the drop runs
    int Yvisota = 3;                          ///< world units above its resting place the object starts from
    platform::ParticleEffect* PS = nullptr;   ///< the landing puff, a child of this object; set in the template

    /// Lifts `newObject` above where it stands and starts its drop; call before the object is shown.
    void StartVoid(platform::Node& newObject);

protected:
    void FixedUpdate() override;
};
