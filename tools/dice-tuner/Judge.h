#pragma once

#include <array>
#include <string_view>

#include "tools/dice-tuner/ThrowLab.h"

namespace platform {
class Random;
}

namespace dice_tuner {

/// What a throw variant must do to be kept.
struct Rules {
    float maxSettleSeconds = 1.9f; ///< the slowest of the three starts rests within this
    float minTurns = 2.5f;         ///< every die tumbles at least this many whole turns
    float maxDrift = 0.25f;        ///< world units a die may leave its lane sideways
    float minWallGap = 0.05f;      ///< world units a die's box keeps from the walls
    int robustTrials = 100;        ///< nudged copies of the variant that must land the same face
    float torqueNudge = 0.01f;     ///< each torque component scaled by up to this share, either way
    float eulerNudge = 0.5f;       ///< degrees added to each start angle, either way
};

/// Why a variant was refused, or that it was kept.
enum class Verdict { Kept, NoRest, AwakeAtRest, FacesDiffer, Slow, Tame, Drifts, NearWall, Fragile };
inline constexpr int VerdictCount = 9;

/// A short name of the verdict for the tuner's report.
std::string_view VerdictName(Verdict verdict);

/// A variant's throws from the three start positions, and what they came to.
struct Judged {
    Verdict verdict = Verdict::NoRest;
    FaceKind face = FaceKind::Gold; ///< the face all three landed, when they agree
    float slowestSeconds = 0.0f;    ///< the latest rest of the three
    float fewestTurns = 0.0f;
    float largestDrift = 0.0f;
    std::array<DieRun, scenes::dice_arena::DiceCount> runs;
};

/// Throws `variant` from every start and checks it against `rules`; the nudged throws of the robustness
/// check draw their nudges from `nudges`.
Judged Judge(ThrowLab& lab, const TuningAssets::Variant& variant, const Rules& rules, platform::Random& nudges);

} // namespace dice_tuner
