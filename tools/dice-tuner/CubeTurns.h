#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "game/dice/DiceFaces.h"

namespace dice_tuner {

/// The start rotations (Euler degrees) that put face `wanted` where face `landed` is at `startEuler`.
/// A die is a cube of even density, so its shape and inertia look the same after any of these turns:
/// a throw that lands `landed` lands `wanted` from each of them, up to float rounding, which a new
/// simulation must confirm. Four turns each, one per quarter turn about the face's own axis.
std::vector<glm::vec3> StartsShowingInstead(glm::vec3 startEuler, FaceKind landed, FaceKind wanted);

} // namespace dice_tuner
