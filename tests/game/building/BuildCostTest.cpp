#include <gtest/gtest.h>

#include <limits>

#include "game/building/BuildCost.h"

namespace {

TEST(BuildCostTest, ThePriceGrowsInSinglePrecisionAndIsTruncated)
{
    struct Case {
        std::int32_t cost;
        float coef;
        std::int32_t next;
    };
    const Case cases[] = {
        {1000, 250.5f, 1250}, // the fraction is lost at every step: 1000, 1250, 1500, ...
        {1250, 250.5f, 1500},
        {5, 475.0f, 480},
        {100, 0.999f, 100},
        // A fraction this close to 1 rounds the float sum up to the next whole number.
        {100, 0.99999994f, 101},
        // Past 2^24 a float holds only every other whole number: 30000001.5 rounds to 30000002 ...
        {30000000, 1.5f, 30000002},
        // ... and 16777217 itself becomes 16777216 before the step is added.
        {16777217, 0.5f, 16777216},
        {16777216, 1.0f, 16777216},
        {0, 0.0f, 0},
        {2147483000, 1000.0f, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextBuildCost(c.cost, c.coef), c.next) << c.cost << " + " << c.coef;
}

} // namespace
