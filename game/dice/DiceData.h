#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "game/dice/DiceFaces.h"

namespace platform {
class Random;
}

/// The throw variants of the dice: for each face kind, pairs of an impulse torque and a start rotation
/// (Euler degrees) that land a die on that face, and the force shared by every throw. Made by the
/// asset loader from `DiceData.json`, which the dice tuner writes.
class DiceData {
public:
    /// Scratch values of the designer toggle; nothing reads them.
    glm::vec3 testVector() const { return TestVector; }
    glm::vec3 testEuler() const { return TestEuler; }
    /// The force added to every die of every throw, newtons over one fixed step.
    glm::vec3 testForce() const { return TestForce; }

    /// The throw variants of one face kind: pairs of an impulse torque (N m s) and a start rotation (Euler degrees),
    /// entry by entry; the asset names them `Vectors<Kind>` and `Vectors<Kind>Euler`.
    struct FaceThrows {
        std::vector<glm::vec3> torques;
        std::vector<glm::vec3> eulers;
    };
    /// The throw variants of `kind`.
    const FaceThrows& throwsOf(FaceKind kind) const { return Throws[FaceIndex(kind)]; }

    /// The designer's aid: sets the two scratch vectors to floats in [-180, 180], x, y, z of each in turn.
    void TestRandom(platform::Random& random);

private:
    friend class TuningAssets;

    glm::vec3 TestVector{0.0f};
    glm::vec3 TestEuler{0.0f};
    glm::vec3 TestForce{0.0f};
    std::array<FaceThrows, FaceKinds.size()> Throws; // by face kind (FaceIndex)
};
