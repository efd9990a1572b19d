#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The replacement character shown for bytes that are not valid UTF-8.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Decodes UTF-8 into code points. Each malformed sequence (a stray continuation byte, a truncated or
/// overlong sequence, a surrogate, a value past U+10FFFF) becomes one ReplacementCharacter, so bad text
/// still shows where it went wrong instead of being dropped.
std::u32string DecodeUtf8(std::string_view text);

} // namespace platform
