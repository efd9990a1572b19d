#pragma once

#include "tools/dice-tuner/ThrowLab.h"

namespace dice_tuner {

/// Whether two dice, cubes of edge DieSize grown by `margin` on every side, overlap at these poses.
bool DiceOverlap(const Pose& a, const Pose& b, float margin);

/// Whether two dice thrown at the same moment ever overlap, step by step, up to the later rest; a
/// die that rests stays where it came to rest.
bool PathsMeet(const DieRun& a, const DieRun& b, float margin);

} // namespace dice_tuner
