#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace testing_support {

/// A parameterised case's name made from its story, so that a run's list says which case failed: the
/// words run together, each capitalised ("away 700 s: two spins" gives "Away700STwoSpins").
inline std::string CaseName(std::string_view story)
{
    std::string name;
    bool wordStart = true;
    for (std::size_t i = 0; i < story.size(); ++i) {
        const char c = story[i];
        const auto u = static_cast<unsigned char>(c);
        // A sign must not vanish: "-1" and "1" are different cases.
        if (c == '-' && i + 1 < story.size() && std::isdigit(static_cast<unsigned char>(story[i + 1]))) {
            name += "Minus";
            wordStart = false;
            continue;
        }
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name;
}

/// The name generator for cases that carry their `story`.
struct NamedByStory {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return CaseName(info.param.story);
    }
};

} // namespace testing_support
