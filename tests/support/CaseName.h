#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

/// A test case's name for a table of cases, made of the letters and digits of its story.
inline std::string CaseName(std::string_view story)
{
    std::string name;
    for (char c : story)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

} // namespace testing_support
