/*
 * Decodes UTF-8 in one forward pass. The lead byte sets the sequence length and the smallest value
 * that length may carry, the inner loop gathers continuation bytes, and a single check then keeps
 * or replaces the value.
 */
#include "platform/render/text/Utf8.h"

#include <cstdint>

namespace platform {

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    // Each code point written uses up at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        int length = 0;
        char32_t value = 0;
        char32_t smallest = 0; // below this the sequence is overlong
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07, smallest = 0x10000;
        } else {
            out.push_back(ReplacementCharacter);
            ++i;
            continue;
        }
        int taken = 1;
        while (taken < length && i + taken < text.size()) {
            const auto next = static_cast<std::uint8_t>(text[i + taken]);
            if ((next & 0xC0) != 0x80)
                break;
            // Each continuation byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            value = (value << 6) | (next & 0x3F);
            ++taken;
        }
        // C0 80 has its full length, but its value 0 is below 0x80, so it is replaced.
        const bool valid
            = taken == length && value >= smallest && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        out.push_back(valid ? value : ReplacementCharacter);
        // A broken sequence swallows only the bytes that looked like its own, so the next character survives.
        i += taken;
    }
    return out;
}

} // namespace platform
