#include "tools/dice-tuner/CubeTurns.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/Euler.h"

namespace dice_tuner {

namespace {

// The 24 turns that map the cube onto itself: signed permutations of the axes with determinant 1.
std::vector<glm::mat3> CubeSymmetries()
{
    constexpr std::array<std::array<int, 3>, 6> orders{
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    std::vector<glm::mat3> turns;
    for (const auto& order : orders)
        for (int signs = 0; signs < 8; ++signs) {
            glm::mat3 m(0.0f);
            for (int column = 0; column < 3; ++column)
                m[column][order[static_cast<size_t>(column)]] = (signs >> column) & 1 ? -1.0f : 1.0f;
            if (glm::determinant(m) > 0.0f)
                turns.push_back(m);
        }
    return turns;
}

} // namespace

std::vector<glm::vec3> StartsShowingInstead(glm::vec3 startEuler, FaceKind landed, FaceKind wanted)
{
    const glm::quat start = platform::QuatFromEuler(startEuler);
    std::vector<glm::vec3> starts;
    for (const glm::mat3& turn : CubeSymmetries()) {
        // Turned first in the die's own axes, the wanted face points where the landed one did.
        if (glm::distance(turn * FaceNormal(wanted), FaceNormal(landed)) > 1e-3f)
            continue;
        starts.push_back(platform::EulerFromQuat(glm::normalize(start * glm::quat_cast(turn))));
    }
    return starts;
}

} // namespace dice_tuner
