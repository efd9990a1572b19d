#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "platform/random/Random.h"
#include "tools/dice-tuner/Judge.h"

namespace dice_tuner {

/// A throw variant kept for a face kind, with what its throws came to.
struct Found {
    TuningAssets::Variant variant;
    Judged judged;
    FaceKind landedFirst = FaceKind::Gold; ///< the face the random throw landed before it was turned to this one
};

/// How the search went, for the tuner's summary.
struct SearchStats {
    int candidates = 0;    ///< random throws tried
    int kept = 0;          ///< of them, kept as they were
    int turned = 0;        ///< turned copies tried for another face
    int meetNeighbour = 0; ///< kept throws set aside because they would pass through a neighbouring die
    std::array<int, VerdictCount> verdicts{};
};

/// Random search for the throw variants: draws torques and start rotations, keeps those that pass
/// the rules, then gives each kept throw to a face kind that still needs variants, turning its start
/// rotation to show that face and confirming the turned copy by simulation. Deterministic for a seed.
class VariantSearch {
public:
    static constexpr int VariantsPerKind = 3;

    /// A search on `lab` under `rules`, drawing from `seed`; one line per variant found goes to `progress`.
    VariantSearch(ThrowLab& lab, Rules rules, std::uint32_t seed, std::ostream& progress);

    /// Searches until every face kind has its variants or `maxCandidates` random throws were tried;
    /// true when every kind has them.
    bool Run(int maxCandidates);

    /// The variants found so far, by face kind in FaceKind order.
    const std::array<std::vector<Found>, 6>& Variants() const { return m_found; }
    const SearchStats& Stats() const { return m_stats; }

private:
    TuningAssets::Variant Draw();
    // Gives a kept throw to a kind that needs it; false when no kind could use it.
    bool Place(const Found& base);
    // True when a die thrown so never overlaps a neighbouring die thrown with any variant it can meet in a roll.
    bool ClearOfNeighbours(FaceKind kind, const Judged& judged);
    bool DiffersFromKind(FaceKind kind, const TuningAssets::Variant& variant) const;
    void Tell(FaceKind kind, const Found& found) const;
    bool Done() const;

    ThrowLab& m_lab;
    Rules m_rules;
    platform::SeededRandom m_draws;
    platform::SeededRandom m_nudges;
    std::ostream& m_progress;
    std::array<std::vector<Found>, 6> m_found;
    SearchStats m_stats;
};

} // namespace dice_tuner
