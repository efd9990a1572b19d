#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound-synth/SoundRecipe.h"

namespace sound_synth {

/// Renders one variant (1 to effect.variants) of an effect as samples in [-1, 1], normalised to its peak.
std::vector<float> RenderEffect(const Effect& effect, int variant, int sampleRate);

/// Renders a music loop, exactly its beats long, normalised to its peak.
std::vector<float> RenderLoop(const Loop& loop, int sampleRate);

/// The small generator behind noise and variation: the same seed gives the same numbers on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    /// A number in [-1, 1].
    float Next();

private:
    std::uint32_t m_state;
};

} // namespace sound_synth
