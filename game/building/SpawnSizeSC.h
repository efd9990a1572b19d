#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {
class Node;
class ParticleEffect;
} // namespace platform

/// The grow-in of a newly built object: from a quarter of its size to its full size in 15 equal fixed
/// steps, uniformly on every axis, with sparkles where it stands. Lives on a copy of the grow template,
/// which destroys itself when the object is full size; the sparkles finish on their own.
class SpawnSizeSC : public platform::Component {
public:
    platform::Node* BuildingObject = nullptr; ///< the object being grown; not owned
    float Speed = 0.0f;                       ///< growth of the uniform scale a fixed step
    glm::vec3 SizeNeed{0.0f};                 ///< the object's local scale before the grow-in
    float Size = 0.0f;                        ///< the uniform scale now
    bool Start = false;                       ///< the grow-in runs
    platform::ParticleEffect* PS = nullptr;   ///< the sparkles, a child of this object; set in the template

    /// Shrinks `newObject` to a quarter of its x scale, starts its grow-in and plays the sparkles at its
    /// place; call before the object is shown.
    void StartVoid(platform::Node& newObject);

protected:
    void FixedUpdate() override;
};
