#include "tools/dice-tuner/VariantSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include <glm/geometric.hpp>

#include "tools/dice-tuner/CubeTurns.h"
#include "tools/dice-tuner/LaneCheck.h"

namespace dice_tuner {

namespace {

// A die of one unit and one kilogram turns at six radians a second per N m s of torque, so these
// start it at four to seven turns a second; the air and the felt slow it to some three turns in all.
constexpr float TorqueMin = 4.5f;
constexpr float TorqueMax = 7.0f;
// A torque about +x rolls a die forward, the way it leaves the hand; the search keeps within 60 degrees
// of that. Backspin would settle sooner but looks like a die that was pulled back.
constexpr float MinForwardRoll = 0.5f;
// Torques within a kind point at least this far apart, so three dice of a kind do not tumble alike.
constexpr float MinAngleWithinKind = 30.0f;
// Kept throws are collected in batches and handed out fastest first.
constexpr int Batch = 60;
// Neighbouring dice pass through each other unseen only if their boxes, grown by this, never overlap.
constexpr float NeighbourMargin = 0.02f;

size_t Index(FaceKind kind)
{
    return static_cast<size_t>(kind);
}

} // namespace

VariantSearch::VariantSearch(ThrowLab& lab, Rules rules, std::uint32_t seed, std::ostream& progress)
    : m_lab(lab), m_rules(rules), m_draws(seed), m_nudges(seed ^ 0x9e3779b9u), m_progress(progress)
{
}

bool VariantSearch::Done() const
{
    for (const std::vector<Found>& found : m_found)
        if (found.size() < VariantsPerKind)
            return false;
    return true;
}

TuningAssets::Variant VariantSearch::Draw()
{
    // A direction uniform over a cap of the sphere, from points drawn in the cube and kept inside the ball.
    glm::vec3 direction(0.0f);
    float length = 0.0f;
    do {
        direction = {m_draws.Range(-1.0f, 1.0f), m_draws.Range(-1.0f, 1.0f), m_draws.Range(-1.0f, 1.0f)};
        length = glm::length(direction);
    } while (length > 1.0f || length < 0.1f || direction.x < MinForwardRoll * length);
    TuningAssets::Variant variant;
    variant.torque = direction / length * m_draws.Range(TorqueMin, TorqueMax);
    for (int axis = 0; axis < 3; ++axis)
        variant.euler[axis] = m_draws.Range(0.0f, 360.0f);
    return variant;
}

bool VariantSearch::Run(int maxCandidates)
{
    std::vector<Found> batch;
    while (!Done() && m_stats.candidates < maxCandidates) {
        const TuningAssets::Variant variant = Draw();
        ++m_stats.candidates;
        Judged judged = Judge(m_lab, variant, m_rules, m_nudges);
        ++m_stats.verdicts[static_cast<size_t>(judged.verdict)];
        if (judged.verdict == Verdict::Kept) {
            ++m_stats.kept;
            const FaceKind landed = judged.face;
            batch.push_back({variant, std::move(judged), landed});
        }
        if (static_cast<int>(batch.size()) < Batch && m_stats.candidates < maxCandidates)
            continue;
        std::stable_sort(batch.begin(), batch.end(),
            [](const Found& l, const Found& r) { return l.judged.slowestSeconds < r.judged.slowestSeconds; });
        for (const Found& base : batch) {
            if (Done())
                break;
            Place(base);
        }
        batch.clear();
    }
    return Done();
}

bool VariantSearch::DiffersFromKind(FaceKind kind, const TuningAssets::Variant& variant) const
{
    const float minCos = std::cos(glm::radians(MinAngleWithinKind));
    for (const Found& other : m_found[Index(kind)])
        if (glm::dot(glm::normalize(other.variant.torque), glm::normalize(variant.torque)) > minCos)
            return false;
    return true;
}

bool VariantSearch::Place(const Found& base)
{
    // The face it landed first, then the kinds with the fewest variants: most throws keep their own face.
    std::vector<FaceKind> kinds;
    for (FaceKind kind : AllFaceKinds)
        if (m_found[Index(kind)].size() < VariantsPerKind && DiffersFromKind(kind, base.variant))
            kinds.push_back(kind);
    std::stable_sort(kinds.begin(), kinds.end(), [&](FaceKind l, FaceKind r) {
        if ((l == base.judged.face) != (r == base.judged.face))
            return l == base.judged.face;
        return m_found[Index(l)].size() < m_found[Index(r)].size();
    });
    for (FaceKind kind : kinds) {
        if (kind == base.judged.face) {
            if (!ClearOfNeighbours(kind, base.judged))
                continue;
            m_found[Index(kind)].push_back(base);
            Tell(kind, base);
            return true;
        }
        for (glm::vec3 start : StartsShowingInstead(base.variant.euler, base.judged.face, kind)) {
            const TuningAssets::Variant turned{base.variant.torque, start};
            ++m_stats.turned;
            Judged judged = Judge(m_lab, turned, m_rules, m_nudges);
            if (judged.verdict != Verdict::Kept || judged.face != kind || !ClearOfNeighbours(kind, judged))
                continue;
            Found found{turned, std::move(judged), base.judged.face};
            m_found[Index(kind)].push_back(found);
            Tell(kind, found);
            return true;
        }
    }
    return false;
}

bool VariantSearch::ClearOfNeighbours(FaceKind kind, const Judged& judged)
{
    // A roll gives the three dice three different variant indices, of any kinds; the new variant takes
    // the next index of its kind. Dice two lanes apart are too far apart to meet.
    const size_t index = m_found[Index(kind)].size();
    for (const std::vector<Found>& others : m_found)
        for (size_t other = 0; other < others.size(); ++other) {
            if (other == index)
                continue;
            const auto& runs = others[other].judged.runs;
            for (size_t lane = 0; lane + 1 < runs.size(); ++lane)
                if (PathsMeet(judged.runs[lane], runs[lane + 1], NeighbourMargin)
                    || PathsMeet(runs[lane], judged.runs[lane + 1], NeighbourMargin)) {
                    ++m_stats.meetNeighbour;
                    return false;
                }
        }
    return true;
}

void VariantSearch::Tell(FaceKind kind, const Found& found) const
{
    const Judged& j = found.judged;
    char line[200];
    std::snprintf(line, sizeof line, "%-7s %zu/%d after %5d throws: rests by %.2f s, %.1f turns or more, drift %.2f",
        std::string(FaceKindName(kind)).c_str(), m_found[Index(kind)].size(), VariantsPerKind, m_stats.candidates,
        static_cast<double>(j.slowestSeconds), static_cast<double>(j.fewestTurns), static_cast<double>(j.largestDrift));
    m_progress << "dice-tuner: " << line;
    if (found.landedFirst != kind)
        m_progress << ", turned from " << FaceKindName(found.landedFirst);
    m_progress << "\n";
}

} // namespace dice_tuner
