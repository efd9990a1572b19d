#pragma once

#include <cstdint>
#include <string>

/// `prefix` followed by `value` in plain digits, such as "+60" or "+ 15" for a reward shown on screen.
/// Appended rather than concatenated in front: g++ 12 warns falsely about the front insertion at -O3.
inline std::string RewardText(std::string prefix, std::int32_t value)
{
    prefix += std::to_string(value);
    return prefix;
}
