#pragma once

#include <cstdint>

/// The price of the next object of a group after one that cost `cost`: `cost` as a float plus `costCoef`,
/// the sum rounded to single precision and truncated toward zero (so 1000 and 250.5 give 1250). A sum
/// past the 32-bit range gives the largest price.
std::int32_t NextBuildCost(std::int32_t cost, float costCoef);
