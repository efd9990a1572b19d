/*
 * Decides whether one throw variant is fit to keep, and if not, gives the first reason found.
 * Judge throws it from every start, gathers the worst figures over those runs, and checks the
 * landing, then the looks, then how well the result survives small changes. The costly repeated
 * throws come last, so only a variant that passed the rest pays for them.
 */
#include "tools/dice-tuner/Judge.h"

#include <algorithm>

#include "platform/random/Random.h"

namespace dice_tuner {

std::string_view VerdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Kept:
        return "kept";
    case Verdict::NoRest:
        return "never rested";
    case Verdict::AwakeAtRest:
        return "rested awake";
    case Verdict::FacesDiffer:
        return "starts disagree";
    case Verdict::Slow:
        return "too slow";
    case Verdict::Tame:
        return "too few turns";
    case Verdict::Drifts:
        return "left its lane";
    case Verdict::NearWall:
        return "near a wall";
    case Verdict::Fragile:
        return "fragile";
    }
    // Reached only by a value outside the listed verdicts.
    return "?";
}

namespace {

// Every start must land the same face, at rest and asleep, or the game could read a different face
// at another frame rate.
Verdict Landing(const Judged& judged)
{
    // Each fault has its own pass over all runs, so the verdict does not depend on the order of
    // the starts: one run without rest outranks an earlier one that rested awake.
    for (const DieRun& run : judged.runs)
        if (!run.rested)
            return Verdict::NoRest;
    for (const DieRun& run : judged.runs)
        if (!run.asleepAtRest)
            return Verdict::AwakeAtRest;
    for (const DieRun& run : judged.runs)
        if (run.face != judged.runs[0].face)
            return Verdict::FacesDiffer;
    return Verdict::Kept;
}

Verdict Looks(const Judged& judged, const Rules& rules)
{
    // A figure equal to its limit passes, here and in the checks below.
    if (judged.slowestSeconds > rules.maxSettleSeconds)
        return Verdict::Slow;
    if (judged.fewestTurns < rules.minTurns)
        return Verdict::Tame;
    if (judged.largestDrift > rules.maxDrift)
        return Verdict::Drifts;
    for (const DieRun& run : judged.runs)
        if (run.minWallGap < rules.minWallGap)
            return Verdict::NearWall;
    return Verdict::Kept;
}

} // namespace

Judged Judge(ThrowLab& lab, const TuningAssets::Variant& variant, const Rules& rules, platform::Random& nudges)
{
    Judged judged;
    judged.runs = lab.ThrowFromEveryStart(variant);
    // The first run stands for all of them; Landing rejects the variant if another shows a
    // different face. There must be at least one run.
    judged.face = judged.runs[0].face;
    // Starts far above real turn counts so that the first run replaces it.
    judged.fewestTurns = 1e9f;
    for (const DieRun& run : judged.runs) {
        judged.slowestSeconds = std::max(judged.slowestSeconds, run.RestSeconds());
        judged.fewestTurns = std::min(judged.fewestTurns, run.turns);
        judged.largestDrift = std::max(judged.largestDrift, run.maxDrift);
    }
    judged.verdict = Landing(judged);
    if (judged.verdict == Verdict::Kept)
        judged.verdict = Looks(judged, rules);
    if (judged.verdict != Verdict::Kept)
        return judged;

    // Small numeric differences (another compiler, another frame of float rounding) must not change the face.
    for (int trial = 0; trial < rules.robustTrials; ++trial) {
        TuningAssets::Variant nudged = variant;
        for (int axis = 0; axis < 3; ++axis) {
            // Torque changes in proportion, so a nudge of 0.01 scales it by 0.99 to 1.01 and a
            // zero axis stays zero. The angles below shift by an absolute amount instead.
            nudged.torque[axis] *= 1.0f + nudges.Range(-rules.torqueNudge, rules.torqueNudge);
            nudged.euler[axis] += nudges.Range(-rules.eulerNudge, rules.eulerNudge);
        }
        Judged again;
        again.runs = lab.ThrowFromEveryStart(nudged);
        // A nudged throw must rest, sleep and show the same face, but its looks are not judged
        // again. The first failing trial settles it.
        if (Landing(again) != Verdict::Kept || again.runs[0].face != judged.face) {
            judged.verdict = Verdict::Fragile;
            return judged;
        }
    }
    return judged;
}

} // namespace dice_tuner
