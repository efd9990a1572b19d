#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class SceneObject;
} // namespace platform

/// The neighbour's house in the attack: the parts a charge can blow away, in the order of the aim buttons.
class HouseExplosionController : public platform::Component {
public:
    std::vector<platform::SceneObject*> Parts; ///< the destroyable parts, indexed by the aim index

    /// Hides part `Index` until the scene is left; the scene guarantees the index is one of `Parts`.
    void DestroyPart(std::int32_t Index);
};
