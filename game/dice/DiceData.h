#pragma once

#include <vector>

#include <glm/vec3.hpp>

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

    const std::vector<glm::vec3>& vectorsGold() const { return VectorsGold; }
    const std::vector<glm::vec3>& vectorsGoldEuler() const { return VectorsGoldEuler; }
    const std::vector<glm::vec3>& vectorsBronya() const { return VectorsBronya; }
    const std::vector<glm::vec3>& vectorsBronyaEuler() const { return VectorsBronyaEuler; }
    const std::vector<glm::vec3>& vectorsIzumrud() const { return VectorsIzumrud; }
    const std::vector<glm::vec3>& vectorsIzumrudEuler() const { return VectorsIzumrudEuler; }
    const std::vector<glm::vec3>& vectorsAlmaz() const { return VectorsAlmaz; }
    const std::vector<glm::vec3>& vectorsAlmazEuler() const { return VectorsAlmazEuler; }
    const std::vector<glm::vec3>& vectorsAttaka() const { return VectorsAttaka; }
    const std::vector<glm::vec3>& vectorsAttakaEuler() const { return VectorsAttakaEuler; }
    const std::vector<glm::vec3>& vectorsSunduk() const { return VectorsSunduk; }
    const std::vector<glm::vec3>& vectorsSundukEuler() const { return VectorsSundukEuler; }

    /// The designer's aid: sets the two scratch vectors to floats in [-180, 180], x, y, z of each in turn.
    void TestRandom(platform::Random& random);

private:
    friend class TuningAssets;

    glm::vec3 TestVector{0.0f};
    glm::vec3 TestEuler{0.0f};
    glm::vec3 TestForce{0.0f};
    std::vector<glm::vec3> VectorsGold;
    std::vector<glm::vec3> VectorsGoldEuler;
    std::vector<glm::vec3> VectorsBronya;
    std::vector<glm::vec3> VectorsBronyaEuler;
    std::vector<glm::vec3> VectorsIzumrud;
    std::vector<glm::vec3> VectorsIzumrudEuler;
    std::vector<glm::vec3> VectorsAlmaz;
    std::vector<glm::vec3> VectorsAlmazEuler;
    std::vector<glm::vec3> VectorsAttaka;
    std::vector<glm::vec3> VectorsAttakaEuler;
    std::vector<glm::vec3> VectorsSunduk;
    std::vector<glm::vec3> VectorsSundukEuler;
};
