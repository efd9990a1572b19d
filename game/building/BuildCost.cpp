#include "game/building/BuildCost.h"

#include <limits>

std::int32_t NextBuildCost(std::int32_t cost, float costCoef)
{
    // The designers tuned their tables with this float rounding: a large price or a fraction close to 1
    // can carry the sum to the next whole number before the truncation.
    const float sum = static_cast<float>(cost) + costCoef;
    if (sum >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (sum <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}
