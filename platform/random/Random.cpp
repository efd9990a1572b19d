#include "platform/random/Random.h"

#include <algorithm>

namespace platform {

Random::~Random() = default;

SeededRandom::SeededRandom(std::uint32_t seed) : m_engine(seed) {}

int SeededRandom::Range(int a, int b)
{
    if (b <= a)
        return a;
    // The span fits 32 bits even for the widest int range. Draws at or above the last whole
    // multiple of the span are thrown away, so every value keeps the same share of the draws.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    const std::uint64_t draws = std::uint64_t{1} << 32;
    const std::uint64_t limit = draws - draws % span;
    std::uint64_t draw = 0;
    do {
        draw = m_engine();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(draw % span));
}

float SeededRandom::Range(float a, float b)
{
    const double unit = static_cast<double>(m_engine()) / 4294967295.0;
    const double value = a + (static_cast<double>(b) - a) * unit;
    // Rounding to float can step just past an end; the result is held inside the range.
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    return std::clamp(static_cast<float>(value), low, high);
}

} // namespace platform
